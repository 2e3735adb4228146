/*
 * Opens a font held in memory with FreeType and returns its glyphs as polygons measured in capital
 * heights. `load` puts a glyph into the one slot that the face owns; `shapeOf` then has FreeType
 * walk the outline in that slot, and the callbacks in `tracing` pass each piece to a `Tracer`,
 * which collects the points. As every load overwrites the slot, calls on one typeface or its
 * copies must not overlap, even though they are const.
 */
#include "tools/bake/fonts/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace bake {

namespace {

/// Collects what FreeType reports as it walks an outline.
struct Tracer {
    double unit = 1;
    GlyphShape shape;

    static Tracer& of(void* user) { return *static_cast<Tracer*>(user); }

    /// Follows the Bézier curve, of any degree, from the last point by way of `controls`.
    int trace(std::initializer_list<const FT_Vector*> controls) {
        const int steps = controls.size() == 1 ? 1 : 12;
        std::vector<ShapePoint>& contour = shape.contours.back();
        // A curve starts where the contour stands, so `move_to` must have opened the contour with
        // a point.
        std::vector<ShapePoint> hull{contour.back()};
        for (const FT_Vector* control : controls)
            hull.push_back(scaled(control));
        // Starts at 1 because the point for 0 is already the contour's last.
        for (int step = 1; step <= steps; ++step)
            contour.push_back(pointAt(hull, static_cast<double>(step) / steps));
        // Any other value would make FreeType break off the walk.
        return 0;
    }

    ShapePoint scaled(const FT_Vector* point) const {
        return {static_cast<double>(point->x) / unit, static_cast<double>(point->y) / unit};
    }

    // Blends neighbouring points until one is left, working in its own copy of the hull. Halfway
    // along 0, 1, 4 the first pass gives 0.5 and 2.5, the second 1.5.
    static ShapePoint pointAt(std::vector<ShapePoint> hull, double t) {
        for (; hull.size() > 1; hull.pop_back())
            for (std::size_t i = 0; i + 1 < hull.size(); ++i)
                hull[i] = {std::lerp(hull[i].x, hull[i + 1].x, t),
                           std::lerp(hull[i].y, hull[i + 1].y, t)};
        return hull.front();
    }
};

using Point = const FT_Vector*;

const FT_Outline_Funcs tracing{
    .move_to =
        [](Point to, void* user) {
            Tracer::of(user).shape.contours.push_back({Tracer::of(user).scaled(to)});
            return 0;
        },
    .line_to = [](Point to, void* user) { return Tracer::of(user).trace({to}); },
    .conic_to =
        [](Point via, Point to, void* user) {
            return Tracer::of(user).trace({via, to});
        },
    .cubic_to =
        [](Point first, Point second, Point to, void* user) {
            return Tracer::of(user).trace({first, second, to});
        },
    .shift = 0,
    .delta = 0,
};

} // namespace

Typeface::Typeface(const Source& file) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0)
        throw BakeError(file.path, "FreeType does not start");
    library.reset(newLibrary, FT_Done_FreeType);

    FT_Face newFace = nullptr;
    if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(file.text.data()),
                           static_cast<FT_Long>(file.text.size()), 0, &newFace) != 0)
        throw BakeError(file.path, "not a font file");
    // `face` is declared after `library` and so is released before it, as it must be: closing the
    // library frees its faces too.
    face.reset(newFace, FT_Done_Face);

    if (!load('H'))
        throw BakeError(file.path, "the font has no \"H\" to measure its capitals by");
    // The height of the H above the baseline becomes the unit: if it is 1400, a point at 700 comes
    // out as 0.5.
    capHeight = static_cast<double>(face->glyph->metrics.horiBearingY);
}

bool Typeface::load(char32_t character) const {
    // Index 0 stands for a missing character; loading it would yield the font's placeholder.
    const FT_UInt index = FT_Get_Char_Index(face.get(), character);
    return index != 0 && FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE) == 0;
}

std::optional<GlyphShape> Typeface::shapeOf(char32_t character) const {
    if (!load(character))
        return std::nullopt;
    Tracer tracer{capHeight, {}};
    FT_Outline_Decompose(&face->glyph->outline, &tracing, &tracer);
    tracer.shape.advance = static_cast<double>(face->glyph->metrics.horiAdvance) / capHeight;
    return tracer.shape;
}

} // namespace bake
