#pragma once

#include "tools/bake/core/Bitmap.h"
#include "tools/bake/core/Statement.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// How a typeface is restyled. Lengths are pixels at scale 1.
struct LetterStyle {
    double lineHeight = 0;
    double capHeight = 0;
    double outline = 0;
    double edge = 0;   ///< the outermost part of the outline
    double drop = 0;   ///< extra outline below the letter
    double narrow = 1; ///< factor on every width
    double slant = 0;  ///< degrees
    double spacing = 0;
    double space = 0; ///< the advance of a space
};

struct KerningPair {
    char32_t first = 0, second = 0;
    double amount = 0;
};

/// One bitmap font of a lettering. A part without a colour is not drawn.
struct FontRecipe {
    std::string place;
    std::string name;
    std::vector<char32_t> characters;
    std::optional<Pixel> edge; ///< the drop and the shadow too; as the outline when not given
    std::optional<Pixel> outline;
    std::optional<Pixel> letter;
    std::map<char32_t, double> shrunk; ///< drawn smaller about their centre, with the same advance
};

/// A typeface in a style, and the bitmap fonts made of it, which all have the same metrics.
struct Lettering {
    std::string typefaceFile;
    LetterStyle style;
    std::vector<KerningPair> kerning;
    std::vector<FontRecipe> fonts;
};

Lettering parseLettering(const Statement& statement);

} // namespace bake
