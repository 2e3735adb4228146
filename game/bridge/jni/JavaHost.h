#pragma once

#include "game/bridge/Host.h"

#include <jni.h>

namespace quorrin {

/// The Java application that has loaded the library. Any thread may call it; nothing is cached, and
/// no reference outlives a call.
class JavaHost : public Host {
public:
    /// The host's classes are those that the loader of `anyHostClass` finds.
    JavaHost(JNIEnv* env, jclass anyHostClass);

    std::optional<HostValue> invoke(const HostCall& call) override;
    bool hasClass(HostClass owner) override;
};

} // namespace quorrin
