#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Api.h"

#include <optional>

namespace engine {

struct DesktopSettings {
    EngineSettings engine;
    std::string title;
    PixelSize frame{1280, 720};
    /// Runs on the game thread, once, when the first frame has been shown.
    std::function<void()> onFirstFrame;
};

/// The exit status of a game whose last save failed.
constexpr int unsavedExitStatus = 3;

/// Runs the game in a window until it ends; the calling thread becomes the game thread. Returns the
/// process's exit status, having said in one line why it could not start.
int runOnDesktop(const DesktopSettings& settings, const StartHook& hook);

/// Starts loading the graphics driver on a thread of its own, through a display connection of its
/// own, so that the window that `runOnDesktop` opens later finds it loaded. Takes the time that the
/// caller spends on other things meanwhile; calls after the first do nothing.
void prepareWindow();

/// The desktop's renderer without a window or a display, for taking pictures, through the OpenGL
/// given, else the one chosen for the window. Throws `StartupError`.
std::unique_ptr<Renderer> makeOffscreenRenderer(std::optional<gl::Profile> profile = {});

} // namespace engine
