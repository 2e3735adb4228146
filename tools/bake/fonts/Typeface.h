#pragma once

#include "tools/bake/core/Source.h"

#include <memory>
#include <optional>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace bake {

/// In capital heights from the pen on the baseline; y runs up.
struct ShapePoint {
    double x = 0, y = 0;
};

/// A glyph's closed contours, their curves cut into short straight lines.
struct GlyphShape {
    std::vector<std::vector<ShapePoint>> contours;
    double advance = 0;
};

/// A font file, read for its outlines. Nothing is hinted, so every machine gets the same shapes.
class Typeface {
public:
    /// `file` must outlive the typeface. Throws `BakeError` when it is no font.
    explicit Typeface(const Source& file);

    /// Nothing for a character that the typeface lacks.
    std::optional<GlyphShape> shapeOf(char32_t character) const;

private:
    bool load(char32_t character) const;

    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    double capHeight = 0; ///< in the font's own units
};

} // namespace bake
