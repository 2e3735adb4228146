#pragma once

#include "engine/text/Label.h"

namespace quorrin {

/// Japanese and Korean need a TrueType font, but digits can stay in the bitmap fonts.
enum class TextKind { ByLanguage, Bitmap, TrueType };

/// For a text that may hold a player's name, which comes in any script.
TextKind kindThatShows(std::string_view text);

bool usesTrueType(TextKind kind = TextKind::ByLanguage);

/// The two bitmap fonts have the same metrics, so that one text fits over the other.
namespace FontFile {
inline constexpr auto base = "mainFont.fnt";           ///< The fat outline of each letter.
inline constexpr auto overlay = "mainFontOverlay.fnt"; ///< The letter within that outline.
} // namespace FontFile

/// That bitmap font, or the TrueType font that the language needs in its place.
engine::FontPtr fontFor(std::string_view bitmapFont, TextKind kind = TextKind::ByLanguage);

/// Gives a TrueType label the outline that stands in for the base font.
void outlineText(engine::Label& label, engine::Color colour);
/// A two-colour TrueType text reports a size this much larger, which makes room for its outline.
inline constexpr float outlinedSizeFactor = 1.1f;

} // namespace quorrin
