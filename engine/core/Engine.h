#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/input/Key.h"
#include "engine/scene/Ref.h"
#include "engine/scheduler/WorkQueue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Assets;
class DrawList;
class Files;
class Input;
class KeyValueStore;
class Scene;
class Scheduler;

struct EngineSettings {
    std::string assetFolder;
    std::string dataFolder;            ///< The writable path; made if it is missing.
    std::optional<std::uint32_t> seed; ///< Fixes the random generator, so that a run repeats.
};

/// What can send the game to the background. It comes back when nothing covers it any more.
enum class Cover { Minimised, Host };

/// Runs the frame and owns every service. One exists at a time; all of it belongs to the game
/// thread, except where a comment says "any thread".
class Engine {
public:
    Engine(Backend& machine, const EngineSettings& settings);
    ~Engine();

    static Engine& get();

    /// For other threads, which may come before the engine exists or after it has gone: runs `use`
    /// on the calling thread while holding the engine alive. False when there is no engine.
    static bool ifAlive(const std::function<void(Engine&)>& use);

    // The application
    /// Makes the application, opens the window and launches. Throws `StartupError`.
    void launch(const StartHook& hook);
    bool hasLaunched() const { return launched; } ///< Any thread.
    Application& application() { return *app; }
    void setContextAttributes(const ContextAttributes& wanted) { contextAttributes = wanted; }
    void end() { ended = true; } ///< Any thread. The engine is torn down after this frame.
    bool hasEnded() const { return ended; }

    // Services
    Assets& assets();
    AudioEngine& audio();
    SimpleMusicPlayer& simpleMusic();
    Files& files();
    KeyValueStore& store(); ///< Any thread.
    Renderer& renderer() { return backend.renderer(); }
    Scheduler& scheduler();
    Size visibleSize() const { return backend.frameSize(); }
    int maxTextureSize();
    std::chrono::nanoseconds monotonicTime() const { return backend.monotonicTime(); }
    void openUrl(const std::string& address) { backend.openUrl(address); }

    // Scenes
    /// Null until the first scene has started.
    Scene* runningScene() const { return scene.get(); }
    /// Takes effect at the start of the next step; the last request wins.
    void replaceScene(Scene* next);
    /// Removes the touch and key listeners of every node of the running scene.
    void removeAllListeners();

    // Time
    void setFrameInterval(double seconds) { interval = seconds; }
    double frameInterval() const { return interval; }
    /// The global pause holds actions, updates, timers and the queue; input and drawing go on.
    void pause() { paused = true; }
    void resume() { paused = false; } ///< Any thread.
    bool isPaused() const { return paused; }
    /// A stopped frame loop holds everything, and drops input.
    void stopFrameLoop() { looping = false; }
    void startFrameLoop() { looping = true; }
    bool isFrameLoopRunning() const { return looping; }

    /// Any thread. Queues `work` for the end of the next step that is not paused.
    void runOnGameThread(std::function<void()> work);
    /// Any thread. The same, for work of a kind that `key` names: once the queue is long, `join`
    /// makes the work of that kind that still waits stand for this too.
    void runOnGameThread(const std::string& key, std::function<void()> work, WorkQueue::Join join);
    /// Beyond this many, work of a kind joins the work of its kind that waits: far more than a
    /// host sends in a day in which the game never runs a step.
    static constexpr std::size_t mostWaitingWork = 10'000;

    /// Any thread. The application hears of it at the start of the next frame.
    void setCovered(Cover cover, bool covered);

    // For the back end's owner
    void postTouch(Vec2 location);
    void postKeyRelease(Key key);
    /// A touch where the application says that finger key touches now; nothing if it says nowhere.
    void postFingerKey(int finger);
    /// Advances by `steps` frame intervals and draws once.
    void runFrame(int steps = 1);
    /// Draws the running scene as it stands, even while the frame loop is stopped.
    void draw();
    /// What was drawn last. Its textures are valid until the next frame.
    const DrawList& drawList() const;
    /// A node that the back end draws over the running scene, null for none. While there is one,
    /// each frame draws, even while the frame loop is stopped.
    void setOverlay(Ref<Node> node) { overlay = std::move(node); }

    /// Keeps a node alive to the end of the frame: the autorelease pool.
    void autorelease(Ref<Node> node);

private:
    friend int randomInt(int low, int high);
    friend float randomReal(float from, float to);
    struct Services;

    void step();
    void switchScene();
    void drainPool();

    Backend& backend;
    std::unique_ptr<Services> services;
    std::unique_ptr<Application> app;
    Ref<Scene> scene;
    Ref<Scene> nextScene;
    Ref<Node> overlay;
    ContextAttributes contextAttributes;
    double interval = 1.0 / 60;
    unsigned covers = 0;
    bool looping = true;
    std::atomic<bool> paused = false;
    std::atomic<bool> launched = false;
    std::atomic<bool> ended = false;
};

} // namespace engine
