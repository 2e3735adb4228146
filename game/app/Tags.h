#pragma once

/// The node tags that are shared across the game. All others are local to one class.
namespace quorrin::Tag {

inline constexpr int gameSceneTag = 9862;     ///< A round or a match, as a child of its scene.
inline constexpr int frontEndSceneTag = 9863; ///< The menu, as a child of its scene.
inline constexpr int popupHolderTag = 386672; ///< The popup queue, as a child of either layer.

} // namespace quorrin::Tag
