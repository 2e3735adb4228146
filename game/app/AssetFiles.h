#pragma once

/// The collections of pictures that the whole game shares.
namespace quorrin::AssetFile {

inline constexpr auto figureAtlas = "s1.atlas"; ///< The stickmen and the logo.
inline constexpr auto widgetAtlas = "s3.atlas"; ///< Buttons, enemies and reaction tags.
inline constexpr auto spriteSheet = "s2.plist";

} // namespace quorrin::AssetFile
