/*
 * Draws a font's characters as coloured pictures with cairo. drawGlyphs asks the typeface for each
 * shape, placeOnLine turns it into pixels on the line, and drawPicture stamps it on four stencils,
 * grown and moved by different amounts. The stencils hold coverage only: the colours are blended
 * through them pixel by pixel, and alpha comes from a single one. The style's lengths still need
 * scaling wherever they are used, but contours that have been through placeOnLine do not.
 */
#include "tools/bake/fonts/Glyphs.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

using Contours = std::vector<std::vector<ShapePoint>>;

/// In pixels from the pen at the top of the line, y down. Outlined capitals stand midway up the
/// line, and lean about their middle so that they stay within their advance.
Contours placeOnLine(Contours contours, const LetterStyle& style, double shrink, double advance,
                     double scale) {
    const double lean = std::tan(style.slant * std::numbers::pi / 180);
    // Leaves equal room above the capital and below its dropped copy. With a line height of 60, a
    // drop of 4 and a cap height of 40 the middle is 28: the letter spans 8 to 48, the copy ends
    // at 52, and 8 remain at either end.
    const double middle = (style.lineHeight - style.drop) / 2;
    for (auto& contour : contours) {
        for (ShapePoint& point : contour) {
            const double up = (point.y - 0.5) * style.capHeight;
            const double x = point.x * style.capHeight * style.narrow + style.spacing / 2;
            const double right = x + up * lean - advance / 2;
            // Shrinks about the middle of the advance: with an advance of 30, a shrink of 0.5 and
            // no slant, a point at 25 moves to 20, before scaling.
            point = {(advance / 2 + right * shrink) * scale, (middle - up * shrink) * scale};
        }
    }
    return contours;
}

PixelRect boundsOf(const Contours& contours, double outline, double drop) {
    // Needs a point in the first contour; drawGlyphs skips shapes that have no contours.
    ShapePoint least = contours.front().front();
    ShapePoint most = least;
    for (const auto& contour : contours) {
        for (const ShapePoint& point : contour) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    // Rounded outwards, so no partly covered pixel is cut off: 3.4 to 10.2 with an outline of 2
    // becomes 1 to 13, a width of 12.
    const int left = static_cast<int>(std::floor(least.x - outline));
    const int top = static_cast<int>(std::floor(least.y - outline));
    return {left, top, static_cast<int>(std::ceil(most.x + outline)) - left,
            static_cast<int>(std::ceil(most.y + outline + drop)) - top};
}

/// How much of each pixel in a rectangle is covered by the shapes stamped on it.
class Stencil {
public:
    explicit Stencil(const PixelRect& rect)
        : rect(rect), surface(cairo_image_surface_create(CAIRO_FORMAT_A8, rect.width, rect.height),
                              cairo_surface_destroy) {}

    /// Stamps the shape, grown by `outline` all round and moved down by `drop`.
    void stamp(const Contours& contours, double outline = 0, double drop = 0) {
        cairo_t* pen = cairo_create(surface.get());
        cairo_translate(pen, -rect.x, drop - rect.y);
        for (const auto& contour : contours) {
            cairo_new_sub_path(pen);
            for (const ShapePoint& point : contour)
                cairo_line_to(pen, point.x, point.y);
            cairo_close_path(pen);
        }
        cairo_fill_preserve(pen);
        // The stroke straddles the path, so half its width falls outside the shape. At zero it
        // adds nothing to the fill.
        cairo_set_line_width(pen, 2 * outline);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
        cairo_destroy(pen);
        // cairo has to finish its drawing before coverage reads the memory directly.
        cairo_surface_flush(surface.get());
    }

    std::uint8_t coverage(int x, int y) const {
        const int stride = cairo_image_surface_get_stride(surface.get());
        // A8 has one byte per pixel, but rows may be padded, so the stride and not the width leads
        // to the next row.
        return cairo_image_surface_get_data(surface.get())[y * stride + x];
    }

private:
    PixelRect rect;
    std::shared_ptr<cairo_surface_t> surface;
};

Pixel mixed(Pixel under, Pixel over, std::uint8_t coverage) {
    const auto mix = [coverage](int from, int to) {
        // Going from 100 to 200 at a coverage of 51 gives 120. The result's alpha stays 0 until
        // drawPicture sets it.
        return static_cast<std::uint8_t>(from + (to - from) * coverage / 255);
    };
    return {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue)};
}

/// `scale` applies to the style's lengths; the contours are already in pixels.
void drawPicture(Glyph& glyph, const Contours& contours, const LetterStyle& style,
                 const FontRecipe& font, double scale) {
    const PixelRect rect = boundsOf(contours, style.outline * scale, style.drop * scale);
    // All four share one rectangle, so the same x and y mean the same pixel in each.
    Stencil whole(rect), withinEdge(rect), shadow(rect), letter(rect);
    whole.stamp(contours, style.outline * scale);
    whole.stamp(contours, style.outline * scale, style.drop * scale);
    withinEdge.stamp(contours, (style.outline - style.edge) * scale);
    // Sets the letter off from an outline of nearly its own colour.
    shadow.stamp(contours, style.edge / 3 * scale, style.drop * scale);
    letter.stamp(contours);

    // A font with neither an outline nor a letter colour throws here, which fails its job.
    const Pixel outlineColour = font.outline ? *font.outline : font.letter.value();
    const Pixel edgeColour = font.edge.value_or(outlineColour);
    const Stencil& shown = font.outline ? whole : letter;
    glyph.left = rect.x;
    glyph.top = rect.y;
    glyph.picture = Bitmap(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            Pixel& pixel = glyph.picture.at(x, y);
            pixel = mixed(edgeColour, outlineColour, withinEdge.coverage(x, y));
            pixel = mixed(pixel, edgeColour, shadow.coverage(x, y));
            pixel = mixed(pixel, font.letter.value_or(outlineColour), letter.coverage(x, y));
            pixel.alpha = shown.coverage(x, y);
        }
    }
}

} // namespace

std::vector<Glyph> drawGlyphs(const Typeface& typeface, const LetterStyle& style,
                              const FontRecipe& font, double scale) {
    std::vector<Glyph> glyphs;
    for (const char32_t character : font.characters) {
        const std::optional<GlyphShape> shape = typeface.shapeOf(character);
        if (!shape)
            continue;
        const bool blank = shape->contours.empty();
        const double advance =
            blank ? style.space : shape->advance * style.capHeight * style.narrow + style.spacing;

        Glyph& glyph = glyphs.emplace_back();
        glyph.character = character;
        glyph.advance = static_cast<int>(std::lround(advance * scale));
        if (blank)
            continue;
        const double shrink = font.shrunk.contains(character) ? font.shrunk.at(character) : 1;
        // placeOnLine takes the shrink apart from the scale because the letter must stay centred
        // in its full advance. drawPicture takes their product, so that outline, edge and drop
        // shrink along with the letter.
        drawPicture(glyph, placeOnLine(shape->contours, style, shrink, advance, scale), style, font,
                    shrink * scale);
    }
    return glyphs;
}

} // namespace bake
