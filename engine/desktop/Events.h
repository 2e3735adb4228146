#pragma once

namespace engine {

class Engine;
class HostScreen;
class Window;

/// Hands the window's waiting events to the engine, or, while a host screen is up, the touches and
/// keys to it instead. True when the screen was dismissed.
bool pumpEvents(Engine& engine, const Window& window, const HostScreen* screen);

} // namespace engine
