#pragma once

namespace engine {

class Engine;
class Window;

/// Hands the window's waiting events to the engine.
void pumpEvents(Engine& engine, const Window& window);

} // namespace engine
