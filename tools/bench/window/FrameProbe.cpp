// Preloaded into a process that the benchmark watches, so that the game needs no hook for it.
// The standard input is a socket: the time at which each frame has been shown is reported there,
// and answered with an event.

#include <SDL.h>
#include <dlfcn.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

template <class Function>
Function* fromSdl(const char* name) {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<Function*>(dlsym(library, name));
}

/// Reports that a frame has just been shown, and hands on the answer.
void reportShown() {
    static const auto pushEvent = fromSdl<decltype(SDL_PushEvent)>("SDL_PushEvent");
    timespec shown{};
    clock_gettime(CLOCK_MONOTONIC, &shown);

    SDL_Event event{};
    if (send(STDIN_FILENO, &shown, sizeof shown, MSG_NOSIGNAL) != sizeof shown ||
        recv(STDIN_FILENO, &event, sizeof event, MSG_WAITALL) != sizeof event)
        event.type = SDL_QUIT;
    if (event.type != SDL_FIRSTEVENT)
        pushEvent(&event);
}

} // namespace

// The game shows its frames by swapping the window's buffers; the empty window, through SDL's
// renderer, which swaps them inside SDL, out of reach.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = fromSdl<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    swap(window);
    reportShown();
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = fromSdl<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    present(renderer);
    reportShown();
}
