#pragma once

namespace engine {

// Uniform draws from the engine's one generator. Game thread only.

/// Both bounds are included.
int randomInt(int low, int high);

/// From `from` up to, but without, `to`; the bounds may come in either order.
float randomReal(float from, float to);

} // namespace engine
