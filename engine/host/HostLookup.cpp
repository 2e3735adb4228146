/*
 * Lets any thread reach the host's Java classes and exchange text with them. `connectHost` must
 * come first: it stores the virtual machine and a class loader under a mutex, and the lookups work
 * on a copy of them. Each lookup gets the calling thread's environment, attaching the thread if it
 * has none, and then asks the stored loader for the class. The two text functions do without that
 * connection and need only an environment.
 */
#include "engine/host/HostLookup.h"

#include "engine/core/Log.h"

#include <utf8.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

constexpr char16_t replacementMark = 0xFFFD;

struct Host {
    JavaVM* machine = nullptr;
    jobject classLoader = nullptr; ///< A global reference, kept for the life of the process.
    jmethodID loadClass = nullptr;
};

std::mutex hostMutex;
Host connected;

// Returns a copy, so that the lock is not held during the JNI calls that follow, which may run
// Java code.
Host currentHost() {
    const std::lock_guard lock(hostMutex);
    return connected;
}

/// Detaches a thread that we attached, as it ends.
struct Attachment {
    ~Attachment() {
        if (machine)
            machine->DetachCurrentThread();
    }
    JavaVM* machine = nullptr;
};

JNIEnv* environmentOfThisThread(JavaVM& machine) {
    void* env = nullptr;
    if (machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        machine.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Made just on threads attached here, so a thread that was attached already is not
        // detached by us. A native thread must be detached before it ends.
        thread_local Attachment attachment;
        attachment.machine = &machine;
    }
    return static_cast<JNIEnv*>(env);
}

// Few JNI calls are allowed while an exception is pending, so this follows directly on a call that
// may throw.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    if (thrown)
        env->ExceptionClear();
    return thrown;
}

jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    jclass type = env->GetObjectClass(object);
    jmethodID method = env->GetMethodID(type, name, signature);
    env->DeleteLocalRef(type);
    return method;
}

jclass loadClass(JNIEnv* env, const Host& host, std::string className) {
    // `ClassLoader.loadClass` wants `java.lang.String`, where JNI paths have `java/lang/String`.
    std::ranges::replace(className, '/', '.');
    jstring name = env->NewStringUTF(className.c_str());
    if (clearException(env))
        return nullptr;
    jobject found = env->CallObjectMethod(host.classLoader, host.loadClass, name);
    const bool failed = clearException(env);
    env->DeleteLocalRef(name);
    return failed ? nullptr : static_cast<jclass>(found);
}

/// A surrogate without its other half has no UTF-8 form.
void replaceLoneSurrogates(std::u16string& units) {
    const auto isLead = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isTrail = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (std::size_t index = 0; index < units.size(); ++index) {
        // At the last unit `index + 1` is the string's terminating null, which is no trail. A pair
        // such as D83D DE00 is stepped over whole; D83D alone becomes FFFD.
        if (isLead(units[index]) && isTrail(units[index + 1]))
            ++index;
        else if (isLead(units[index]) || isTrail(units[index]))
            units[index] = replacementMark;
    }
}

} // namespace

void connectHost(JNIEnv* env, jclass hostClass) {
    jobject loader = env->CallObjectMethod(
        hostClass, methodOf(env, hostClass, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    if (clearException(env) || !loader)
        return;

    Host host;
    env->GetJavaVM(&host.machine);
    // A local reference ends with the native call it belongs to and serves one thread, so later
    // lookups need a global one.
    host.classLoader = env->NewGlobalRef(loader);
    host.loadClass = methodOf(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loader);

    const std::lock_guard lock(hostMutex);
    connected = host;
}

std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                             const char* signature, bool quiet) {
    const auto failed = [&](const char* missing) -> std::optional<StaticMethod> {
        if (!quiet)
            error("No %s for the host's %s.%s%s", missing, classPath, name, signature);
        return std::nullopt;
    };
    const Host host = currentHost();
    JNIEnv* env = host.machine ? environmentOfThisThread(*host.machine) : nullptr;
    if (!env)
        return failed("JNI environment");
    jclass hostClass = loadClass(env, host, classPath);
    if (!hostClass)
        return failed("class");

    jmethodID id = env->GetStaticMethodID(hostClass, name, signature);
    // A missing method leaves a `NoSuchMethodError` pending, which has to go before the
    // environment is used again.
    if (clearException(env)) {
        env->DeleteLocalRef(hostClass);
        return failed("static method");
    }
    return StaticMethod{env, hostClass, id};
}

bool hasHostClass(const char* classPath) {
    const Host host = currentHost();
    JNIEnv* env = host.machine ? environmentOfThisThread(*host.machine) : nullptr;
    jclass found = env ? loadClass(env, host, classPath) : nullptr;
    if (found)
        env->DeleteLocalRef(found);
    return found != nullptr;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    clearException(env);
    // `utf16to8` throws on a surrogate without its partner, so this comes first.
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

jstring toHostString(JNIEnv* env, std::string_view text) {
    // The space keeps a sequence that is cut off at the end from being an error of its own.
    std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
    // Takes the added space off again, which is a single unit whatever came before it.
    units.pop_back();
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

} // namespace engine
