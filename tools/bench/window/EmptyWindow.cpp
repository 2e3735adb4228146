/*
 * Opens a window, gives it an accelerated renderer, and clears and presents it in a loop.
 */
#include <SDL.h>
#include <jni.h>

/// Shows empty frames until it is asked to quit.
extern "C" JNIEXPORT jint JNICALL Java_EmptyWindow_show(JNIEnv*, jclass) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return EXIT_FAILURE;
    // The test comes last, so at least one frame is presented.
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (!SDL_QuitRequested());
    return EXIT_SUCCESS;
}
