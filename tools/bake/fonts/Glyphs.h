#pragma once

#include "tools/bake/fonts/Lettering.h"
#include "tools/bake/fonts/Typeface.h"

namespace bake {

/// A character of a bitmap font. Its picture is as large as its outline, drawn or not.
struct Glyph {
    char32_t character = 0;
    Bitmap picture;
    int left = 0, top = 0; ///< from the pen, at the top of the line
    int advance = 0;
};

/// Draws those of the font's characters that the typeface has.
std::vector<Glyph> drawGlyphs(const Typeface& typeface, const LetterStyle& style,
                              const FontRecipe& font, double scale);

} // namespace bake
