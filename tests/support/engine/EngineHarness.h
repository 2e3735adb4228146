#pragma once

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/gl/Api.h"
#include "engine/scene/Layer.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TemporaryFolder.h"

namespace support {

/// The folder of the build's baked assets.
std::string bakedAssets();

/// What follows `stem` in the names of the baked skeletons that go on after it, sorted.
std::vector<std::string> bakedSkeletonsAfter(const std::string& stem);
/// The names of the baked skeletons that are buttons, sorted.
std::vector<std::string> bakedButtons();

struct EngineOptions {
    engine::Size frame{1280, 720};
    std::uint32_t seed = 1;
    bool pictures = false; ///< Really draws, through OpenGL, when a picture is asked for.
    /// The OpenGL that pictures are drawn through, when not the one chosen for the window.
    std::optional<engine::gl::Profile> profile{};
    std::string assetFolder = bakedAssets();
};

/// Drives the real engine on the headless back end, with a seed, a stepped clock and a temporary
/// data folder. It knows no test framework, so the tools use it too.
class EngineHarness {
public:
    explicit EngineHarness(const EngineOptions& engineOptions = {});
    virtual ~EngineHarness();

    // A life of the process. The data folder and the clock last from one to the next.
    /// Launches the application and runs the first frame.
    void start(const engine::StartHook& hook);
    /// The same with an application that only shows an empty scene.
    engine::Scene& startEmpty();
    void stop();

    engine::Engine& engine() { return *running; }
    engine::HeadlessBackend& backend() { return headless; }
    engine::RecordingSoundDevice& sounds() { return headless.soundDevice(); }
    const TemporaryFolder& dataFolder() const { return data; }
    LogCapture& log() { return capture; }

    // Time. The monotonic clock moves with the frames.
    void step(int frames = 1);
    /// One frame that has to catch up several steps.
    void runLateFrame(int steps);
    /// As many frames as a timer of that length takes.
    void wait(double seconds);
    /// Steps until `done()`; false when that takes longer than `seconds`.
    bool waitUntil(const std::function<bool()>& done, double seconds = 30);

    // Input. Each runs the one frame that delivers it.
    void tap(engine::Vec2 location) { tapTogether({location}); }
    void tapTogether(std::initializer_list<engine::Vec2> locations);
    void pressKey(engine::Key key);
    /// One of the keys that stand in for fingers on a desktop.
    void pressFingerKey(int finger);
    void goToBackground();
    void comeToForeground();

    // The running scene as it stands. Blank unless the options ask for pictures.
    engine::Image picture();
    void screenshot(const std::string& path);

private:
    int framesIn(double seconds) const;

    EngineOptions options;
    LogCapture capture;
    TemporaryFolder data;
    engine::HeadlessBackend headless;
    std::unique_ptr<engine::Engine> running;
};

} // namespace support
