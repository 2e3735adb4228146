#include "engine/desktop/Window.h"

#include "engine/core/Errors.h"
#include "engine/desktop/Desktop.h"
#include "engine/system/System.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw StartupError(what + ": " + SDL_GetError());
}

void request(const ContextAttributes& attributes, gl::Profile profile) {
    const bool es2 = profile == gl::Profile::Es2;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es2 ? SDL_GL_CONTEXT_PROFILE_ES : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es2 ? 0 : 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

/// The drivers that SDL may choose from. Left to itself it would fall back on one that shows
/// nothing, and the game would run unseen. Null when the user has chosen.
const char* videoDrivers(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen)
        return "offscreen";
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY"))
        return "x11,wayland";
    return "x11";
}

/// The software rasteriser keeps its textures on the heap, which by itself would keep the memory of
/// a page that has been let go for the next. Blocks of a MiB or more are mapped each for itself,
/// so that their memory goes back as soon as they are freed.
void giveBackLargeBlocks() {
    constexpr std::size_t largeBlock = 1 << 20;
    system::mapBlocksApartFrom(largeBlock);
}

/// The thread that opens the window is not the process's first, and the allocator grows the heap of
/// such a thread a few pages at a time, asking the kernel each time, which must wait while any
/// other thread of the process maps memory or touches new pages: the window, the launch and the
/// first frame grew it more than two thousand times, and waited milliseconds at a time. Growing it
/// once, to what they use, leaves it at that size for them, as what is freed gives back its pages
/// but keeps its room. Nothing is touched meanwhile, so no memory is held.
void growHeapAhead() {
    constexpr std::size_t block = 512 << 10;    // Under the size that is mapped for itself.
    constexpr int blocks = 64;                  // 32 MiB
    std::array<void* volatile, blocks> grown{}; // Or the compiler could leave out the lot.
    for (void* volatile& each : grown)
        each = std::malloc(block);
    for (void* each : grown)
        std::free(each);
}

/// Whether the window will open on an X display, unless it turns out to have none.
bool opensOnX() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return SDL_getenv("DISPLAY") && (!driver || std::string_view(driver) == "x11");
}

/// Loading the driver takes a good part of opening a window: mostly that of its code generator,
/// which does not depend on the window. Any display connection's first question about OpenGL loads
/// it.
class DriverLoading {
public:
    void start() {
        const std::lock_guard lock(mutex);
        if (started || !opensOnX())
            return;
        started = true;
        worker = std::thread([this] { load(); });
    }

    /// The window has the driver, or the start has failed: the connection that loaded it goes.
    void end() {
        const std::lock_guard lock(mutex);
        if (worker.joinable())
            worker.join();
        if (display)
            closeDisplay(std::exchange(display, nullptr));
    }

private:
    template <class Function>
    static Function* find(void* library, const char* name) {
        return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    }

    void load() {
        // Both stay loaded: SDL loads them again for the window.
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        const auto openDisplay = find<void*(const char*)>(x11, "XOpenDisplay");
        const auto defaultScreen = find<int(void*)>(x11, "XDefaultScreen");
        const auto askOpenGl = find<const char*(void*, int)>(gl, "glXQueryExtensionsString");
        closeDisplay = find<int(void*)>(x11, "XCloseDisplay");
        if (!openDisplay || !defaultScreen || !askOpenGl || !closeDisplay)
            return;
        display = openDisplay(nullptr);
        if (display)
            askOpenGl(display, defaultScreen(display));
    }

    std::mutex mutex;
    bool started = false;
    std::thread worker;
    void* display = nullptr;
    int (*closeDisplay)(void*) = nullptr;
};

/// Never destroyed: its thread has ended by the time the process may, as `runOnDesktop` ends it on
/// every way out. Joined in the process's exit, it would run on in libraries that the exit has
/// begun to take down, and hang there, or free their memory twice.
DriverLoading& driverLoading = *new DriverLoading;

} // namespace

void prepareWindow() {
    driverLoading.start();
}

void endWindowPreparation() {
    driverLoading.end();
}

Window::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::OnScreen)
        prepareWindow();
    giveBackLargeBlocks();
    growHeapAhead();
    if (const char* drivers = videoDrivers(kind))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Signals are the host's business.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // A finger must not count twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

gl::Profile chosenProfile() {
    const char* chosen = SDL_getenv("QUORRIN_GL");
    return chosen && std::string_view(chosen) == "es2" ? gl::Profile::Es2 : gl::Profile::Desktop;
}

Window::Window(Kind kind, const std::string& title, PixelSize frame,
               const ContextAttributes& attributes, std::optional<gl::Profile> profile)
    : video(kind), frameSize(frame) {
    const gl::Profile speaks = profile.value_or(chosenProfile());
    request(attributes, speaks);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  frame.width, frame.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window)
        fail("cannot open a window");

    context.reset(SDL_GL_CreateContext(window.get()));
    endWindowPreparation();
    if (!context)
        fail(speaks == gl::Profile::Es2 ? "cannot draw with OpenGL ES 2"
                                        : "cannot draw with OpenGL");
    functions = gl::Api::find(SDL_GL_GetProcAddress, speaks);
    if (!functions)
        throw StartupError("this OpenGL lacks what the game draws with");
    // Every version of OpenGL ES says so first.
    const auto* version = reinterpret_cast<const char*>(functions->getString(gl::version));
    if (!version ||
        (speaks == gl::Profile::Es2) != std::string_view(version).starts_with("OpenGL ES"))
        throw StartupError(std::string("the context is not of the OpenGL asked for: ") +
                           (version ? version : "no version"));
    if (kind == Kind::OnScreen)
        SDL_GL_SetSwapInterval(1); // Where the driver can, each frame waits for the display.
    SDL_StopTextInput();           // Or an input method could take the panel keys for typing.
}

PixelSize Window::size() const {
    PixelSize inWindow;
    SDL_GetWindowSize(window.get(), &inWindow.width, &inWindow.height);
    return inWindow;
}

gl::Area Window::frameArea() const {
    PixelSize drawable;
    SDL_GL_GetDrawableSize(window.get(), &drawable.width, &drawable.height);
    const float across = static_cast<float>(drawable.width) / static_cast<float>(frameSize.width);
    const float up = static_cast<float>(drawable.height) / static_cast<float>(frameSize.height);
    if (std::abs(across - up) < 0.0001F * up)
        return {.size = drawable};
    // Bars above and below, or to the sides.
    const float scale = std::min(across, up);
    const PixelSize scaled{
        std::min(drawable.width, static_cast<int>(std::floor(frameSize.width * scale))),
        std::min(drawable.height, static_cast<int>(std::floor(frameSize.height * scale)))};
    return {(drawable.width - scaled.width) / 2, (drawable.height - scaled.height) / 2, scaled};
}

Vec2 Window::toFrame(Vec2 inWindow) const {
    PixelSize drawable;
    SDL_GL_GetDrawableSize(window.get(), &drawable.width, &drawable.height);
    const PixelSize counted = size();
    const gl::Area area = frameArea();
    // The area counts its rows from the bottom, the window from the top.
    const float top = static_cast<float>(drawable.height - area.y - area.size.height);
    const auto pixels = [](float point, int drawn, int counted) {
        return counted > 0 ? point * static_cast<float>(drawn) / static_cast<float>(counted)
                           : point;
    };
    return {(pixels(inWindow.x, drawable.width, counted.width) - static_cast<float>(area.x)) *
                static_cast<float>(frameSize.width) / static_cast<float>(area.size.width),
            (pixels(inWindow.y, drawable.height, counted.height) - top) *
                static_cast<float>(frameSize.height) / static_cast<float>(area.size.height)};
}

} // namespace engine
