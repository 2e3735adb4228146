#pragma once

/// The node tags that are shared across the game. All others are local to one class.
namespace quorrin::Tag {

inline constexpr int gameLayer = 9862;     ///< A round or a match, as a child of its scene.
inline constexpr int frontEndLayer = 9863; ///< The menu, as a child of its scene.
inline constexpr int popupHolder = 386672; ///< The popup queue, as a child of either layer.

} // namespace quorrin::Tag
