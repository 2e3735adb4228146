// The native methods through which the desktop host runs the engine. A phone's own engine glue
// would stand here.

#include "engine/desktop/Desktop.h"
#include "engine/host/HostLookup.h"
#include "engine/store/KeyValueStore.h"
#include "game/app/GameApp.h"
#include "game/bridge/HostCalls.h"
#include "game/bridge/jni/JavaHost.h"

#include <jni.h>

#include <array>
#include <chrono>

namespace {

// The name is relative; JavaHost puts the host's package in front of it.
constexpr quorrin::HostClass desktopEngine{"desktop/Engine"};

} // namespace

extern "C" {

// Starts the engine on the calling thread and hands its result back to Java as the method's
// answer.
JNIEXPORT jint JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_run(JNIEnv* env,
                                                                           jclass engineClass,
                                                                           jint width, jint height,
                                                                           jstring assetFolder,
                                                                           jstring dataFolder) {
    // Comes first, as it connects the engine to the class loader of `engineClass`, through which
    // the host's classes are found when the callbacks below report back.
    const quorrin::JavaHost host(env, engineClass);

    // The Java strings are copied into UTF-8 text here, so the settings hold no Java references
    // during the run.
    engine::DesktopSettings settings;
    settings.engine.assetFolder = engine::toUtf8(env, assetFolder);
    settings.engine.dataFolder = engine::toUtf8(env, dataFolder);
    settings.title = "Quorrin2";
    settings.frame = {width, height};
    settings.onFirstFrame = [] { quorrin::tellHost(desktopEngine, "firstFrameShown"); };
    // Java gets a plain boolean: true only for a dismissed screen, false for whatever other end
    // there is.
    settings.onHostScreenEnd = [](int screen, engine::HostScreenEnd end) {
        quorrin::tellHost(desktopEngine, "hostScreenEnded", static_cast<std::int32_t>(screen),
                          end == engine::HostScreenEnd::Dismissed);
    };
    // The game is passed as a factory, which leaves it to the engine when to construct it.
    return engine::runOnDesktop(settings, [] { return std::make_unique<quorrin::GameApp>(); });
}

JNIEXPORT void JNICALL
Java_com_davurazorovodi_quorrin2_desktop_Engine_setCovered(JNIEnv*, jclass, jboolean covered) {
    // Does nothing without a living engine, so the host may call this before the run starts or
    // after it ends. A cover reported then is not remembered here.
    engine::Engine::ifAlive([covered](engine::Engine& running) {
        running.setCovered(engine::Cover::Host, covered != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_backUpSaveData(JNIEnv*,
                                                                                      jclass) {
    engine::Engine::ifAlive([](engine::Engine& running) { running.store().backUp(); });
}

JNIEXPORT jboolean JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_showHostScreen(
    JNIEnv* env, jclass, jint screen, jstring title, jstring caption, jstring button,
    jint countdownMillis) {
    std::optional<std::chrono::nanoseconds> countdown;
    // Zero or a negative number leaves the countdown empty, which means none at all; 5000 becomes
    // five seconds.
    if (countdownMillis > 0)
        countdown = std::chrono::milliseconds(countdownMillis);
    const engine::HostScreenTexts texts{engine::toUtf8(env, title), engine::toUtf8(env, caption),
                                        engine::toUtf8(env, button)};
    return engine::showHostScreen(screen, texts, countdown) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_hideHostScreen(JNIEnv*,
                                                                                      jclass) {
    engine::hideHostScreen();
}

JNIEXPORT void JNICALL
Java_com_davurazorovodi_quorrin2_desktop_Engine_prepareWindow(JNIEnv* env, jclass engineClass) {
    // The Java VM would look the others up on their first call, and so wait for the driver's
    // loading, which holds the dynamic linker meanwhile.
    const auto method = [](const char* name, const char* signature, auto* function) {
        // JNI's structure wants non-const character pointers and an untyped function pointer,
        // hence the casts.
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    // Each signature must match the Java declaration exactly, or the registration fails: "(Z)V"
    // takes one boolean and returns nothing. A change to a method's parameters therefore has to be
    // made in Java, in the function and here. The present method is not listed, since the VM has
    // already found it in order to call it.
    const std::array methods{
        method("run", "(IILjava/lang/String;Ljava/lang/String;)I",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_run),
        method("setCovered", "(Z)V", &Java_com_davurazorovodi_quorrin2_desktop_Engine_setCovered),
        method("backUpSaveData", "()V",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_backUpSaveData),
        method("showHostScreen", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_showHostScreen),
        method("hideHostScreen", "()V",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_hideHostScreen)};
    // Has to come before the window is prepared; afterwards a first call to one of these could
    // already be waiting for the linker.
    env->RegisterNatives(engineClass, methods.data(), static_cast<jint>(methods.size()));
    engine::prepareWindow();
}

} // extern "C"
