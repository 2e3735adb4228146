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

namespace {

constexpr quorrin::HostClass desktopEngine{"desktop/Engine"};

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_run(JNIEnv* env,
                                                                           jclass engineClass,
                                                                           jint width, jint height,
                                                                           jstring assetFolder,
                                                                           jstring dataFolder) {
    const quorrin::JavaHost host(env, engineClass);

    engine::DesktopSettings settings;
    settings.engine.assetFolder = engine::toUtf8(env, assetFolder);
    settings.engine.dataFolder = engine::toUtf8(env, dataFolder);
    settings.title = "Quorrin2";
    settings.frame = {width, height};
    settings.onFirstFrame = [] { quorrin::tellHost(desktopEngine, "firstFrameShown"); };
    return engine::runOnDesktop(settings, [] { return std::make_unique<quorrin::GameApp>(); });
}

JNIEXPORT void JNICALL
Java_com_davurazorovodi_quorrin2_desktop_Engine_setCovered(JNIEnv*, jclass, jboolean covered) {
    engine::Engine::ifAlive([covered](engine::Engine& running) {
        running.setCovered(engine::Cover::Host, covered != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_com_davurazorovodi_quorrin2_desktop_Engine_backUpSaveData(JNIEnv*,
                                                                                      jclass) {
    engine::Engine::ifAlive([](engine::Engine& running) { running.store().backUp(); });
}

JNIEXPORT void JNICALL
Java_com_davurazorovodi_quorrin2_desktop_Engine_prepareWindow(JNIEnv* env, jclass engineClass) {
    // The Java VM would look the others up on their first call, and so wait for the driver's
    // loading, which holds the dynamic linker meanwhile.
    const auto method = [](const char* name, const char* signature, auto* function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    const std::array methods{
        method("run", "(IILjava/lang/String;Ljava/lang/String;)I",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_run),
        method("setCovered", "(Z)V", &Java_com_davurazorovodi_quorrin2_desktop_Engine_setCovered),
        method("backUpSaveData", "()V",
               &Java_com_davurazorovodi_quorrin2_desktop_Engine_backUpSaveData)};
    env->RegisterNatives(engineClass, methods.data(), static_cast<jint>(methods.size()));
    engine::prepareWindow();
}

} // extern "C"
