#pragma once

#include "engine/core/Engine.h"
#include "engine/desktop/HostScreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Api.h"

#include <optional>

namespace engine {

/// How a host screen went away.
enum class HostScreenEnd {
    CountedDown, ///< Its countdown ran out.
    Dismissed,   ///< Its button was pressed, or Esc.
};

struct DesktopSettings {
    EngineSettings engine;
    std::string title;
    PixelSize frame{1280, 720};
    /// Runs on the game thread, once, when the first frame has been shown.
    std::function<void()> onFirstFrame;
    /// Runs on the game thread when a host screen goes away by itself or at the player's word;
    /// not when it is hidden or replaced.
    std::function<void(int screen, HostScreenEnd end)> onHostScreenEnd;
};

/// The exit status of a game whose last save failed.
constexpr int unsavedExitStatus = 3;

/// Runs the game in a window until it ends; the calling thread becomes the game thread. Returns the
/// process's exit status, having said in one line why it could not start.
int runOnDesktop(const DesktopSettings& settings, const StartHook& hook);

/// Any thread. Puts a host screen over the game from the next frame on, in place of any that is
/// up, with a countdown of that length, else with a spinner. While it is up it takes every touch
/// and key. `screen` is the host's own number for it, which its end names. False when no game
/// runs in a window.
bool showHostScreen(int screen, const HostScreenTexts& texts,
                    std::optional<std::chrono::nanoseconds> countdown);
/// Any thread. Takes the host screen away, if one is up, without an answer.
void hideHostScreen();

/// Starts loading the graphics driver on a thread of its own, through a display connection of its
/// own, so that the window that `runOnDesktop` opens later finds it loaded. Takes the time that the
/// caller spends on other things meanwhile; calls after the first do nothing.
void prepareWindow();

/// The desktop's renderer without a window or a display, for taking pictures, through the OpenGL
/// given, else the one chosen for the window. Throws `StartupError`.
std::unique_ptr<Renderer> makeOffscreenRenderer(std::optional<gl::Profile> profile = {});

} // namespace engine
