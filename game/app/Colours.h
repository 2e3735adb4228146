/*
 * Gives fixed colours as compile-time constants, and brings the engine's black, white and `Color`
 * into the same namespace so that callers can pick from one place.
 */
#pragma once

#include "engine/core/Color.h"

/// The palette of the game's texts, buttons and panels.
namespace quorrin::Colour {

using engine::black;
using engine::Color;
using engine::white;

// The channels stand in the order red, green, blue, as `green` shows with 217 in the middle and
// `blue` with 255 at the end.
inline constexpr Color red{253, 32, 35};
inline constexpr Color crimson{251, 3, 15};
inline constexpr Color flame{245, 114, 42};
inline constexpr Color orange{249, 160, 20};
inline constexpr Color darkOrange{198, 113, 2};
inline constexpr Color buttonOrange{252, 144, 3};
inline constexpr Color amber{255, 182, 0};
inline constexpr Color badgeYellow{255, 187, 31};
inline constexpr Color coinGold{214, 182, 3};
inline constexpr Color green{13, 217, 2};
inline constexpr Color priceGreen{14, 194, 1};
inline constexpr Color cyan{104, 242, 255};
inline constexpr Color buttonCyan{63, 212, 234};
inline constexpr Color teal{1, 167, 182};
inline constexpr Color blue{0, 118, 255};
inline constexpr Color purple{176, 55, 253};
inline constexpr Color pink{250, 65, 248};

} // namespace quorrin::Colour
