#pragma once

#include "engine/text/Label.h"

namespace quorrin {

/// Japanese and Korean need a TrueType font, but digits can stay in the bitmap fonts.
enum class TextKind { ByLanguage, Bitmap };

bool usesTrueType(TextKind kind = TextKind::ByLanguage);

/// The fat outline of the bitmap letters, or the language's TrueType font.
engine::FontPtr baseFont(TextKind kind = TextKind::ByLanguage);
/// The bitmap letters within that outline, or the language's TrueType font.
engine::FontPtr overlayFont(TextKind kind = TextKind::ByLanguage);

/// Gives a TrueType label the outline that stands in for the base font.
void outlineText(engine::Label& label, engine::Color colour);
/// A two-colour TrueType text reports a size this much larger, which makes room for its outline.
inline constexpr float outlinedSizeFactor = 1.1f;

} // namespace quorrin
