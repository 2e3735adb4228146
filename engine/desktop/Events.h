#pragma once

namespace engine {

class Engine;

/// Hands the window's waiting events to the engine.
void pumpEvents(Engine& engine);

} // namespace engine
