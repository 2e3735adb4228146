#pragma once

#include <cstdint>

namespace soak {

/// The least game time that a game lasts.
inline constexpr double hoursPerGame = 0.1;

/// Plays one game, which follows from its seed alone, and writes its `Diary`. Throws
/// `std::runtime_error` at a fault that does not end the process by itself.
void playGame(std::uint32_t seed);

} // namespace soak
