#include "engine/desktop/Desktop.h"

#include "engine/core/Errors.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/desktop/Events.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/SdlSoundDevice.h"
#include "engine/desktop/Window.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/System.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <utility>

namespace engine {
namespace {

class DesktopBackend : public Backend {
public:
    explicit DesktopBackend(const DesktopSettings& wanted) : settings(wanted) {}

    void open(const ContextAttributes& attributes) override {
        painter.open(Window::Kind::OnScreen, settings.title, settings.frame, attributes);
        sounds.open(SdlSoundDevice::Opening::WhenAsked);
    }

    Size frameSize() const override {
        return {static_cast<float>(settings.frame.width),
                static_cast<float>(settings.frame.height)};
    }
    Renderer& renderer() override { return painter; }
    void showFrame() { painter.showFrame(); }
    const Window& window() const { return painter.surface(); }
    /// The sound device opens once the first frames are on screen, which wait for none of it.
    void firstFrameShown() { sounds.startOpening(); }
    SoundDevice& soundDevice() override { return sounds; }

    std::chrono::nanoseconds monotonicTime() const override {
        // This clock also counts the time asleep, so a daily reward comes due overnight.
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    void openUrl(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0)
            warn("cannot open %s: %s", address.c_str(), SDL_GetError());
    }

private:
    const DesktopSettings& settings;
    GlRenderer painter;
    SdlSoundDevice sounds;
};

/// A frame is drawn as soon as its steps have been taken, and shown when the next is due, so that
/// frames come at even intervals however long each takes to draw. The first is shown at once, and
/// the intervals are counted from when it began to be shown.
///
/// What waits for the first frame (the host's own start, the sound device's opening) waits for the
/// second as well: the second has the least time of all to be drawn in, as its interval began
/// before the first had been shown, and the host's start took about 2.4 ms of it.
void runFrames(Engine& engine, DesktopBackend& backend, const std::function<void()>& onFirstFrame) {
    // Woken for a frame while another thread has the processor, it takes it at once, where it
    // would wait, on a busy machine a few milliseconds, and show the frame late.
    system::askForShortTurns();
    engine.runFrame();
    FramePacer pacer(engine.monotonicTime(), engine.frameInterval());
    backend.showFrame();
    bool started = false;
    while (!engine.hasEnded()) {
        pumpEvents(engine, backend.window());
        engine.runFrame(pacer.takeSteps(engine.monotonicTime()));
        std::this_thread::sleep_for(pacer.untilNextStep(engine.monotonicTime()));
        backend.showFrame();
        if (!std::exchange(started, true)) {
            if (onFirstFrame)
                onFirstFrame();
            backend.firstFrameShown();
        }
    }
}

} // namespace

int runOnDesktop(const DesktopSettings& settings, const StartHook& hook) {
    // However the game ends, or fails to start, the driver's loading has ended before the process
    // can: the window may never have been opened to end it.
    struct EndsWindowPreparation {
        EndsWindowPreparation() = default;
        EndsWindowPreparation(const EndsWindowPreparation&) = delete;
        EndsWindowPreparation& operator=(const EndsWindowPreparation&) = delete;
        ~EndsWindowPreparation() { endWindowPreparation(); }
    } const endsWindowPreparation;
    try {
        DesktopBackend backend(settings);
        Engine engine(backend, settings.engine);
        // The game still starts, to tell the player in its window.
        const std::string& whyNothingIsSaved = engine.store().whyNothingIsSaved();
        if (!whyNothingIsSaved.empty())
            std::fprintf(stderr, "%s: %s\n", settings.title.c_str(), whyNothingIsSaved.c_str());
        engine.launch(hook);
        runFrames(engine, backend, settings.onFirstFrame);
        if (!whyNothingIsSaved.empty())
            return EXIT_FAILURE;
        // What the store could not write is lost with the process; its status tells.
        return engine.store().flush() ? EXIT_SUCCESS : unsavedExitStatus;
    } catch (const StartupError& error) {
        std::fprintf(stderr, "%s: %s\n", settings.title.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

std::unique_ptr<Renderer> makeOffscreenRenderer(std::optional<gl::Profile> profile) {
    // Pictures are drawn on textures of their own size; the window only lends its context.
    auto renderer = std::make_unique<GlRenderer>();
    renderer->open(Window::Kind::Offscreen, "", {1, 1}, {}, profile);
    return renderer;
}

} // namespace engine
