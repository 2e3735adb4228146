#include "engine/desktop/Events.h"

#include "engine/core/Engine.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

/// A mouse is one finger. These keys stand in for more: each touches the middle of one panel.
struct FingerKey {
    SDL_Scancode key;
    Vec2 screenFraction;
};

constexpr float leftPanels = 0.225f, rightPanels = 0.775f;
constexpr float topRow = 5 / 6.f, middleRow = 3 / 6.f, bottomRow = 1 / 6.f;

constexpr std::array fingerKeys{
    FingerKey{SDL_SCANCODE_Q, {leftPanels, topRow}},
    FingerKey{SDL_SCANCODE_A, {leftPanels, middleRow}},
    FingerKey{SDL_SCANCODE_Z, {leftPanels, bottomRow}},
    FingerKey{SDL_SCANCODE_P, {rightPanels, topRow}},
    FingerKey{SDL_SCANCODE_L, {rightPanels, middleRow}},
    FingerKey{SDL_SCANCODE_M, {rightPanels, bottomRow}},
};

void touchAtFraction(Engine& engine, Vec2 fraction) {
    const Size frame = engine.visibleSize();
    engine.postTouch({fraction.x * frame.width, fraction.y * frame.height});
}

void mousePressed(Engine& engine, const SDL_MouseButtonEvent& press) {
    const Size frame = engine.visibleSize();
    const Vec2 location{static_cast<float>(press.x), frame.height - static_cast<float>(press.y)};
    const bool onTheBars = !Rect{0, 0, frame.width, frame.height}.contains(location);
    if (press.button == SDL_BUTTON_LEFT && !onTheBars)
        engine.postTouch(location);
}

void keyPressed(Engine& engine, const SDL_KeyboardEvent& press) {
    for (const FingerKey& finger : fingerKeys)
        if (finger.key == press.keysym.scancode && !press.repeat)
            touchAtFraction(engine, finger.screenFraction);
}

void keyReleased(Engine& engine, SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        engine.postKeyRelease(Key::Back);
    else if (key == SDLK_TAB || key == SDLK_MENU || key == SDLK_APPLICATION)
        engine.postKeyRelease(Key::Menu);
}

void windowChanged(Engine& engine, int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        engine.setCovered(Cover::Minimised, true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        engine.setCovered(Cover::Minimised, false);
    else if (change == SDL_WINDOWEVENT_EXPOSED && !engine.isFrameLoopRunning())
        engine.draw();
}

} // namespace

void pumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            engine.end();
            break;
        case SDL_WINDOWEVENT:
            windowChanged(engine, event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            mousePressed(engine, event.button);
            break;
        case SDL_FINGERDOWN:
            touchAtFraction(engine, {event.tfinger.x, 1 - event.tfinger.y});
            break;
        case SDL_KEYDOWN:
            keyPressed(engine, event.key);
            break;
        case SDL_KEYUP:
            keyReleased(engine, event.key.keysym.sym);
            break;
        default:
            break;
        }
    }
}

} // namespace engine
