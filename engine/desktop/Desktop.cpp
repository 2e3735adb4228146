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
#include <mutex>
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

/// The host screen that the host asks for, from its own thread, and the one that is up, which
/// belongs to the game thread.
class HostScreens {
public:
    struct Request {
        int id = 0;
        HostScreenTexts texts;
        std::optional<std::chrono::nanoseconds> countdown;
    };

    static HostScreens& get() {
        static HostScreens screens;
        return screens;
    }

    bool ask(std::optional<Request> wanted) {
        const std::scoped_lock held(lock);
        if (!windowOpen)
            return false;
        pending = std::move(wanted);
        return true;
    }

    /// While the frames run, requests are taken; after, none is, and the screen that was up goes
    /// before the engine does.
    void setWindowOpen(Engine& engine, bool open) {
        {
            const std::scoped_lock held(lock);
            windowOpen = open;
            pending.reset();
        }
        up.reset();
        engine.setOverlay(nullptr);
    }

    /// Game thread.
    void takeRequest(Engine& engine) {
        std::optional<std::optional<Request>> taken;
        {
            const std::scoped_lock held(lock);
            taken = std::exchange(pending, std::nullopt);
        }
        if (!taken)
            return;
        upId = *taken ? (*taken)->id : 0;
        if (*taken)
            up.emplace(engine.visibleSize(), (*taken)->texts, (*taken)->countdown,
                       engine.monotonicTime());
        else
            up.reset();
        engine.setOverlay(up ? up->node() : nullptr);
    }

    const HostScreen* current() const { return up ? &*up : nullptr; }

    /// Game thread. Ends the screen that is up, if it has ended.
    void end(Engine& engine, bool dismissed, const std::function<void(int, HostScreenEnd)>& told) {
        if (!up)
            return;
        std::optional<HostScreenEnd> ended;
        if (dismissed)
            ended = HostScreenEnd::Dismissed;
        else if (up->advance(engine.monotonicTime()))
            ended = HostScreenEnd::CountedDown;
        if (!ended)
            return;
        up.reset();
        engine.setOverlay(nullptr);
        if (told)
            told(upId, *ended);
    }

private:
    std::mutex lock;
    bool windowOpen = false;
    /// Empty when nothing was asked; else the screen asked for, or none.
    std::optional<std::optional<Request>> pending;
    std::optional<HostScreen> up;
    int upId = 0;
};

/// A frame is drawn as soon as its steps have been taken, and shown when the next is due, so that
/// frames come at even intervals however long each takes to draw. The first is shown at once, and
/// the intervals are counted from when it began to be shown.
///
/// What waits for the first frame (the host's own start, the sound device's opening) waits for the
/// second as well: the second has the least time of all to be drawn in, as its interval began
/// before the first had been shown, and the host's start took about 2.4 ms of it.
void runFrames(Engine& engine, DesktopBackend& backend, const DesktopSettings& settings) {
    HostScreens& screens = HostScreens::get();
    // Woken for a frame while another thread has the processor, it takes it at once, where it
    // would wait, on a busy machine a few milliseconds, and show the frame late.
    system::askForShortTurns();
    engine.runFrame();
    FramePacer pacer(engine.monotonicTime(), engine.frameInterval());
    backend.showFrame();
    bool started = false;
    while (!engine.hasEnded()) {
        screens.takeRequest(engine);
        const bool dismissed = pumpEvents(engine, backend.window(), screens.current());
        screens.end(engine, dismissed, settings.onHostScreenEnd);
        engine.runFrame(pacer.takeSteps(engine.monotonicTime()));
        std::this_thread::sleep_for(pacer.untilNextStep(engine.monotonicTime()));
        backend.showFrame();
        if (!std::exchange(started, true)) {
            if (settings.onFirstFrame)
                settings.onFirstFrame();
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
        // However the frames end, the host screen goes with the engine, and none is asked for.
        struct TakesHostScreens {
            explicit TakesHostScreens(Engine& running) : engine(running) {
                HostScreens::get().setWindowOpen(engine, true);
            }
            TakesHostScreens(const TakesHostScreens&) = delete;
            TakesHostScreens& operator=(const TakesHostScreens&) = delete;
            ~TakesHostScreens() { HostScreens::get().setWindowOpen(engine, false); }
            Engine& engine;
        } const takesHostScreens(engine);
        runFrames(engine, backend, settings);
        if (!whyNothingIsSaved.empty())
            return EXIT_FAILURE;
        // What the store could not write is lost with the process; its status tells.
        return engine.store().flush() ? EXIT_SUCCESS : unsavedExitStatus;
    } catch (const StartupError& error) {
        std::fprintf(stderr, "%s: %s\n", settings.title.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

bool showHostScreen(int screen, const HostScreenTexts& texts,
                    std::optional<std::chrono::nanoseconds> countdown) {
    return HostScreens::get().ask(HostScreens::Request{screen, texts, countdown});
}

void hideHostScreen() {
    HostScreens::get().ask(std::nullopt);
}

std::unique_ptr<Renderer> makeOffscreenRenderer(std::optional<gl::Profile> profile) {
    // Pictures are drawn on textures of their own size; the window only lends its context.
    auto renderer = std::make_unique<GlRenderer>();
    renderer->open(Window::Kind::Offscreen, "", {1, 1}, {}, profile);
    return renderer;
}

} // namespace engine
