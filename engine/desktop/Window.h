#pragma once

#include "engine/core/Backend.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Api.h"
#include "engine/render/gl/QuadPainter.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace engine {

template <auto release>
struct Releasing {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something of SDL's, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releasing<release>>;

/// Waits for the driver's loading that `prepareWindow` started, if it has not ended, and lets go of
/// what it held. Comes before the process exits.
void endWindowPreparation();

/// The OpenGL that the window's context speaks: desktop OpenGL, unless QUORRIN_GL=es2 in the
/// environment asks for OpenGL ES 2.
gl::Profile chosenProfile();

/// A window with an OpenGL context, current on the thread that made it. A frame of fixed size is
/// scaled into it, between bars.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Of the profile chosen unless one is given. Throws `StartupError`.
    Window(Kind kind, const std::string& title, PixelSize frame,
           const ContextAttributes& attributes, std::optional<gl::Profile> profile = {});

    SDL_Window* surface() const { return window.get(); }
    const gl::Api& api() const { return *functions; }
    PixelSize frame() const { return frameSize; }

    /// Where the frame goes in the window's pixels: as large as it fits, in the middle.
    gl::Area frameArea() const;
    /// A point of the window, as its events give it, in the frame's pixels from the frame's
    /// top-left corner; beyond the frame on the bars.
    Vec2 toFrame(Vec2 inWindow) const;
    /// The size of the window, as its events count it.
    PixelSize size() const;

    /// Shows what has been drawn.
    void show() { SDL_GL_SwapWindow(window.get()); }

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    VideoSystem video;
    PixelSize frameSize;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::optional<gl::Api> functions;
};

} // namespace engine
