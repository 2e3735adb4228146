/*
 * Calls static methods of the host's Java classes on behalf of the game. A call finds its class
 * and method anew, converts the arguments to JNI values, picks the JNI function by the signature's
 * result type and converts the answer back. Each step that may throw in Java is followed by a
 * check, and a failure yields no value at all. The local references made on the way are collected
 * in one object, which frees them however the call ends.
 */
#include "game/bridge/jni/JavaHost.h"

#include "engine/core/Log.h"
#include "engine/host/HostLookup.h"
#include "game/bridge/HostCalls.h"

#include <vector>

namespace quorrin {
namespace {

/// Deletes the local references of one call. The game thread never returns to Java while the game
/// runs, so nothing else would.
class LocalReferences {
public:
    // A JNIEnv belongs to one thread, so this object must live and die on the thread that made the
    // call.
    explicit LocalReferences(JNIEnv* owner) : env(owner) {}
    // A copy would delete the same references a second time.
    LocalReferences(const LocalReferences&) = delete;
    LocalReferences& operator=(const LocalReferences&) = delete;

    ~LocalReferences() {
        for (jobject reference : references)
            env->DeleteLocalRef(reference);
    }

    // Returns the reference it was given, so it can be wrapped round the call that creates one.
    jobject keep(jobject reference) { return references.emplace_back(reference); }

private:
    JNIEnv* env;
    std::vector<jobject> references;
};

// A jvalue does not record its own type, so the call's signature must name the same kinds of
// arguments in the same order.
jvalue toJava(JNIEnv* env, const HostValue& value, LocalReferences& references) {
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value))
        converted.z = *flag ? JNI_TRUE : JNI_FALSE;
    else if (const auto* number = std::get_if<std::int32_t>(&value))
        converted.i = *number;
    else
        converted.l = references.keep(engine::toHostString(env, std::get<std::string>(value)));
    return converted;
}

/// The answer means nothing while an exception is pending.
HostValue callByResultType(const engine::StaticMethod& method, std::string_view signature,
                           const jvalue* arguments, LocalReferences& references) {
    const auto [env, owner, id] = method;
    // The last character tells the result type: "(I)Z" ends in Z, while a String result ends in a
    // semicolon and takes the default branch. No other result type may be used, as it would be
    // treated as a String.
    switch (signature.back()) {
    case 'V':
        env->CallStaticVoidMethodA(owner, id, arguments);
        return {};
    case 'Z':
        return env->CallStaticBooleanMethodA(owner, id, arguments) == JNI_TRUE;
    case 'I':
        return env->CallStaticIntMethodA(owner, id, arguments);
    default:
        jobject text = references.keep(env->CallStaticObjectMethodA(owner, id, arguments));
        // Reading the text would need JNI calls that are not allowed while an exception is
        // pending.
        return env->ExceptionCheck() ? "" : engine::toUtf8(env, static_cast<jstring>(text));
    }
}

/// Logs and clears a pending exception.
bool hasThrown(JNIEnv* env, const std::string& classPath, const std::string& method) {
    if (!env->ExceptionCheck())
        return false;
    engine::warn("The host's %s.%s threw an exception", classPath.c_str(), method.c_str());
    // Describing needs the exception still pending, so clearing comes last.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

} // namespace

JavaHost::JavaHost(JNIEnv* env, jclass anyHostClass) {
    engine::connectHost(env, anyHostClass);
}

namespace {

// Nothing is put between the two parts, so the package must bring its own closing slash.
std::string pathOf(HostClass owner) {
    return std::string(hostClass::package).append(owner.name);
}

} // namespace

bool JavaHost::hasClass(HostClass owner) {
    return engine::hasHostClass(pathOf(owner).c_str());
}

std::optional<HostValue> JavaHost::invoke(const HostCall& call) {
    const auto classPath = pathOf(call.hostClass);
    const std::string name(call.method);
    const std::string signature(call.signature);

    // The look-up itself tells of a missing method.
    const auto method = engine::findStaticMethod(classPath.c_str(), name.c_str(), signature.c_str(),
                                                 call.hostClass.optional);
    if (!method)
        return std::nullopt;

    LocalReferences references(method->env);
    references.keep(method->hostClass);
    std::vector<jvalue> arguments;
    for (const auto& argument : call.arguments) {
        arguments.push_back(toJava(method->env, argument, references));
        // Making a Java string can throw, and the next conversion must not start with that
        // exception pending.
        if (hasThrown(method->env, classPath, name))
            return std::nullopt;
    }

    auto answer = callByResultType(*method, signature, arguments.data(), references);
    // Without this check, a zero, false or empty text left by a throwing method would pass for a
    // real answer.
    if (hasThrown(method->env, classPath, name))
        return std::nullopt;
    return answer;
}

} // namespace quorrin
