#pragma once

#include "engine/core/Backend.h"
#include "engine/render/Image.h"

#include <SDL.h>

#include <memory>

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

/// A window with a GPU context. A frame of fixed size is scaled into it, between bars.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `StartupError`.
    Window(Kind kind, const std::string& title, PixelSize frame,
           const ContextAttributes& attributes);

    SDL_Renderer* context() const { return renderer.get(); }
    SDL_Window* surface() const { return window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

} // namespace engine
