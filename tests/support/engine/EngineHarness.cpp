/*
 * Runs the engine without a window, frame by frame, with time that moves only when a test steps
 * it. start builds an engine on the back end and data folder that outlast it, and has to come
 * before anything that steps, sends input or draws. Input is posted first and delivered by the
 * frame that follows. Stepping and waiting all end in runLateFrame, which moves the clock and the
 * engine together.
 */
#include "tests/support/engine/EngineHarness.h"

#include "engine/desktop/Desktop.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace support {
namespace {

using namespace engine;

class EmptyApplication : public Application {
    bool launch() override {
        Engine::get().replaceScene(create<Scene>());
        return true;
    }
};

std::unique_ptr<Renderer> makePictureRenderer(std::optional<gl::Profile> profile) {
    // A test neither reads nor fills the user's shader cache. Under the leak checker, a shader
    // read from it also leaves a thread-local block behind that the checker fails to scan.
    constexpr int replace = 1;
    // Has to happen before a renderer is made, since the driver takes this from the environment.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", replace);
#ifdef __SANITIZE_ADDRESS__
    // Once the graphics driver has been unloaded, all that its globals held would count as leaked.
    [[maybe_unused]] static Renderer* volatile keepsDriverLoaded =
        makeOffscreenRenderer(profile).release();
#endif
    return makeOffscreenRenderer(profile);
}

} // namespace

std::string bakedAssets() {
    return QUORRIN_ASSETS;
}

// With the files Enemy, EnemyBlue and EnemyRed, the stem "Enemy" gives Blue and Red. An empty stem
// gives whole names, which is how bakedButtons gets its list.
std::vector<std::string> bakedSkeletonsAfter(const std::string& stem) {
    std::vector<std::string> endings;
    for (const auto& file : std::filesystem::directory_iterator(bakedAssets() + "/json"))
        if (const std::string name = file.path().stem(); name.starts_with(stem) && name != stem)
            endings.push_back(name.substr(stem.size()));
    // A directory is listed in no particular order.
    std::ranges::sort(endings);
    return endings;
}

std::vector<std::string> bakedButtons() {
    std::vector<std::string> names = bakedSkeletonsAfter("");
    std::erase_if(names, [](const std::string& name) { return name.find("Button") == name.npos; });
    return names;
}

// `options` is declared before `headless` and so is ready when the back end is built from it.
// Without pictures the back end gets no renderer.
EngineHarness::EngineHarness(const EngineOptions& engineOptions)
    : options(engineOptions),
      headless(options.frame, options.pictures ? makePictureRenderer(options.profile) : nullptr) {}

// `running` is declared last and therefore destroyed first, while the back end and data folder it
// uses still exist.
EngineHarness::~EngineHarness() = default;

void EngineHarness::start(const StartHook& hook) {
    // Assigning alone would build the new engine while the old one is still alive on the same back
    // end and data folder.
    stop();
    // Each start takes the next seed: with the default of 1, the second life gets 2. Lives thus
    // differ, yet the sequence is the same in every run.
    running = std::make_unique<Engine>(
        headless, EngineSettings{options.assetFolder, data.path(), options.seed++});
    running->launch(hook);
    step();
}

Scene& EngineHarness::startEmpty() {
    start([] { return std::make_unique<EmptyApplication>(); });
    return *running->runningScene();
}

void EngineHarness::stop() {
    running = nullptr;
}

void EngineHarness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        runLateFrame(1);
}

void EngineHarness::runLateFrame(int steps) {
    const auto interval = std::chrono::round<std::chrono::nanoseconds>(
        std::chrono::duration<double>(running->frameInterval()));
    // The clock moves first, so the frame sees its own time. The rounded interval is what gets
    // multiplied: at 60 frames a second it is 16,666,667 ns, and 3 steps move the clock by
    // 50,000,001 ns.
    headless.advanceClock(steps * interval);
    running->runFrame(steps);
}

int EngineHarness::framesIn(double seconds) const {
    // Rounds up to whole frames: at 60 a second, 0.5 seconds are 30 frames and 0.51 are 31. The
    // tolerance keeps a tiny error above 30 from costing another frame.
    return static_cast<int>(std::ceil((seconds - timeTolerance) / running->frameInterval()));
}

void EngineHarness::wait(double seconds) {
    step(framesIn(seconds));
}

bool EngineHarness::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and again after the last, so 30 frames allow
    // 31 tests, and 0 seconds still allow one.
    for (int frames = framesIn(seconds); !done(); --frames) {
        if (frames == 0)
            return false;
        step();
    }
    return true;
}

void EngineHarness::tapTogether(std::initializer_list<Vec2> locations) {
    // All touches are posted before the single step, so they arrive in the same frame.
    for (const Vec2 location : locations)
        running->postTouch(location);
    step();
}

void EngineHarness::pressKey(Key key) {
    running->postKeyRelease(key);
    step();
}

void EngineHarness::pressFingerKey(int finger) {
    running->postFingerKey(finger);
    step();
}

void EngineHarness::goToBackground() {
    running->setCovered(Cover::Host, true);
    step();
}

void EngineHarness::comeToForeground() {
    running->setCovered(Cover::Host, false);
    step();
}

Image EngineHarness::picture() {
    // Fills the draw list that the renderer then turns into an image. No frame is run, so the
    // clock and the scene's timers stay where they are.
    running->draw();
    return running->renderer().drawImage(
        running->drawList(),
        {static_cast<int>(options.frame.width), static_cast<int>(options.frame.height)});
}

void EngineHarness::screenshot(const std::string& path) {
    Image image = picture();
    for (Premultiplied& pixel : image.pixels)
        pixel.a = opaque; // As in the window, which is black behind the scene.
    writePng(std::move(image), path);
}

} // namespace support
