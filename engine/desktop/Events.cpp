/*
 * Drains SDL's event queue and turns the events it knows into calls on the engine: touches, finger
 * keys, released keys, a covered window, the end of the game. Mouse and finger presses share one
 * conversion from window to game coordinates. While a host screen is up, input is tested against
 * that screen instead, and a dismissal is only returned, so the caller has to take the screen
 * down. Nothing is kept from one call to the next.
 */
#include "engine/desktop/Events.h"

#include "engine/core/Engine.h"
#include "engine/desktop/HostScreen.h"
#include "engine/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The finger keys, in the engine's order.
constexpr std::array<SDL_Scancode, fingerKeyCount> fingerKeys{
    SDL_SCANCODE_Q, SDL_SCANCODE_A, SDL_SCANCODE_Z, SDL_SCANCODE_P, SDL_SCANCODE_L, SDL_SCANCODE_M,
};

/// Where a point of the window lies in the game's coordinates, whose y goes up.
Vec2 inGame(const Engine& engine, const Window& window, Vec2 inWindow) {
    const Vec2 inFrame = window.toFrame(inWindow);
    // In a frame 720 high, a point 100 below the top comes out at y = 620.
    return {inFrame.x, engine.visibleSize().height - inFrame.y};
}

bool onTheBars(const Engine& engine, Vec2 location) {
    const Size frame = engine.visibleSize();
    // The box includes its edges, so a press exactly on the frame's border still counts as in the
    // game.
    return !Rect{0, 0, frame.width, frame.height}.contains(location);
}

void touched(Engine& engine, const Window& window, const SDL_TouchFingerEvent& touch) {
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400.
    const PixelSize size = window.size();
    engine.postTouch(inGame(
        engine, window,
        {touch.x * static_cast<float>(size.width), touch.y * static_cast<float>(size.height)}));
}

void mousePressed(Engine& engine, const Window& window, const SDL_MouseButtonEvent& press) {
    const Vec2 location =
        inGame(engine, window, {static_cast<float>(press.x), static_cast<float>(press.y)});
    if (press.button == SDL_BUTTON_LEFT && !onTheBars(engine, location))
        engine.postTouch(location);
}

void keyPressed(Engine& engine, const SDL_KeyboardEvent& press) {
    // Scancodes name a key's position, so the keyboard layout makes no difference. The index found
    // is the number posted: P gives 3.
    const auto* finger = std::ranges::find(fingerKeys, press.keysym.scancode);
    // A key held down sends repeated presses, of which only the first counts.
    if (finger != fingerKeys.end() && !press.repeat)
        engine.postFingerKey(static_cast<int>(finger - fingerKeys.begin()));
}

bool isBack(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

void keyReleased(Engine& engine, SDL_Keycode key) {
    if (isBack(key))
        engine.postKeyRelease(Key::Back);
    else if (key == SDLK_TAB || key == SDLK_MENU || key == SDLK_APPLICATION)
        engine.postKeyRelease(Key::Menu);
}

/// Only a press on its button, or the back key, dismisses a host screen; the game hears nothing.
bool dismisses(const Engine& engine, const Window& window, const SDL_Event& event,
               const HostScreen& screen) {
    const auto screenAt = [&](Vec2 inWindow) {
        return screen.hitsButton(inGame(engine, window, inWindow));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return event.button.button == SDL_BUTTON_LEFT &&
               screenAt({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
    case SDL_FINGERDOWN: {
        const PixelSize size = window.size();
        return screenAt({event.tfinger.x * static_cast<float>(size.width),
                         event.tfinger.y * static_cast<float>(size.height)});
    }
    // Waits for the release: if the press dismissed the screen, a release arriving after it had
    // gone would reach the game as its own Back.
    case SDL_KEYUP:
        return isBack(event.key.keysym.sym);
    default:
        return false;
    }
}

// An exposed window is redrawn here only while no frame loop runs to draw it.
void windowChanged(Engine& engine, int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        engine.setCovered(Cover::Minimised, true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        engine.setCovered(Cover::Minimised, false);
    else if (change == SDL_WINDOWEVENT_EXPOSED && !engine.isFrameLoopRunning())
        engine.draw();
}

} // namespace

bool pumpEvents(Engine& engine, const Window& window, const HostScreen* screen) {
    bool dismissed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Closing or minimising the window still works under a host screen.
        if (screen && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) {
            // After a dismissal, the rest of this batch is still kept from the game, as `screen`
            // stays set until the call returns.
            dismissed = dismissed || dismisses(engine, window, event, *screen);
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            engine.end();
            break;
        case SDL_WINDOWEVENT:
            windowChanged(engine, event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            mousePressed(engine, window, event.button);
            break;
        case SDL_FINGERDOWN:
            touched(engine, window, event.tfinger);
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
    return dismissed;
}

} // namespace engine
