#pragma once

#include "engine/scene/Node.h"
#include "game/gameplay/WeaponTraits.h"

namespace quorrin {

/// The depths of the game layer's children. The figures stand at 0.
namespace RoundDepth {
inline constexpr int background = -2000;
inline constexpr int tapPanels = -1000;
inline constexpr int projectiles = -1;
inline constexpr int marks = 5;
inline constexpr int hud = 10;
inline constexpr int tutorialCoin = 11;
inline constexpr int pauseOverlay = 15;
inline constexpr int menu = 20; ///< The pause menu, and the results panel's tiles.
inline constexpr int results = 21;
inline constexpr int overResults = 25;
inline constexpr int frost = 100;
} // namespace RoundDepth

namespace RoundColour {
inline constexpr engine::Color score{166, 3, 251};
inline constexpr engine::Color coinMessage{253, 203, 0};
inline constexpr engine::Color alarm{255, 0, 0};
} // namespace RoundColour

inline constexpr auto missFrame = "miss.png";

/// The pictures that the seasonal weapons replace.
struct SeasonLook {
    const char* tile;
    const char* pauseButton;
    const char* missHousing;
};

const SeasonLook& lookOf(Season season);

/// The displays are smaller on a tablet, whose screen is tall for its width.
float hudScaleOfScreen();

/// A button that is hidden, dimmed or still fading in takes no taps.
inline bool isFullyShown(const engine::Node& node) {
    return node.isVisible() && node.getOpacity() == engine::opaque;
}

} // namespace quorrin
