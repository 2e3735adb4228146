#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Remembers the virtual machine and the class loader of `hostClass`, any class of the host.
/// A thread that native code has started sees only the system's classes, hence the loader.
void connectHost(JNIEnv* env, jclass hostClass);

struct StaticMethod {
    JNIEnv* env;      ///< Of the calling thread.
    jclass hostClass; ///< A local reference, which the caller deletes.
    jmethodID id;
};

/// Any thread, which is attached if need be. When there is no host, class or method, it logs that
/// as an error unless it is `quiet`, leaves no exception pending and holds no reference.
std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name,
                                             const char* signature, bool quiet = false);
/// Any thread. False when there is no host either; nothing is logged.
bool hasHostClass(const char* classPath);

// Real UTF-8 both ways, unlike JNI's own form, so that text outside the basic plane survives.
// What is invalid becomes the replacement mark.

/// Null gives the empty text.
std::string toUtf8(JNIEnv* env, jstring text);
/// A new local reference.
jstring toHostString(JNIEnv* env, std::string_view text);

} // namespace engine
