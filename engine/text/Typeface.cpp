#include "engine/text/Typeface.h"

#include "engine/core/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

namespace engine {
namespace {

// FreeType's two kinds of fixed-point number.
constexpr int unitsPerPixel = 64;
constexpr float advanceUnitsPerPixel = 65536;

// Lets the filter fade a glyph's edge out, instead of cutting it at the edge of its quad.
constexpr int border = 1;

// An outline is grey, so that its tint comes out as a darker shade. Thin strokes then stay legible
// in a pale outline on a pale page, and in an outline of their own hue.
constexpr float outlineBrightness = 0.6f;

// Given to a typeface whose line is no taller than its letters, as a share of the font size.
constexpr float addedLeading = 0.25f;

/// A glyph of our own, which FreeType replaces at each stage from outline to pixels.
class OwnedGlyph {
public:
    OwnedGlyph() = default;
    OwnedGlyph(const OwnedGlyph&) = delete;
    OwnedGlyph& operator=(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    bool copyFrom(FT_GlyphSlot slot) { return FT_Get_Glyph(slot, &glyph) == 0; }

    bool grow(int pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(glyph->library, &stroker) != 0)
            return false;
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels) * unitsPerPixel,
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        const FT_Error error = FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
        return error == 0;
    }

    FT_BitmapGlyph render() {
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
            return nullptr;
        return reinterpret_cast<FT_BitmapGlyph>(glyph);
    }

private:
    FT_Glyph glyph = nullptr;
};

Image toImage(const FT_Bitmap& bitmap, float brightness) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    Image image({width + 2 * border, height + 2 * border});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            const auto grey = static_cast<std::uint8_t>(coverage * brightness);
            image.at(x + border, y + border) = {grey, grey, grey, coverage};
        }
    }
    return image;
}

} // namespace

void Typeface::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

Typeface::Typeface(const std::string& path) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0)
        throw AssetError("FreeType cannot start");
    library.reset(opened);
    if (FT_New_Face(opened, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face) ||
        face->units_per_EM == 0 || face->ascender <= face->descender)
        throw AssetError("it is not a scalable font");
}

float Typeface::lineHeight() const {
    return static_cast<float>(face->ascender - face->descender) / face->units_per_EM + leading();
}

float Typeface::baseline() const {
    return static_cast<float>(face->ascender) / face->units_per_EM + leading() / 2;
}

float Typeface::leading() const {
    return face->ascender - face->descender <= face->units_per_EM ? addedLeading : 0;
}

std::optional<Typeface::Drawing> Typeface::draw(char32_t character, float pixelSize,
                                                int outlineWidth) {
    // No hinting: labels are scaled freely, so fitting to the pixel grid would only distort.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    OwnedGlyph glyph;
    if (index == 0 ||
        FT_Set_Char_Size(face, 0, std::lround(pixelSize * unitsPerPixel), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        !glyph.copyFrom(face->glyph) || (outlineWidth > 0 && !glyph.grow(outlineWidth)))
        return std::nullopt;

    const FT_BitmapGlyph rendered = glyph.render();
    if (!rendered)
        return std::nullopt;
    return Drawing{
        toImage(rendered->bitmap, outlineWidth > 0 ? outlineBrightness : 1),
        {static_cast<float>(rendered->left - border), static_cast<float>(rendered->top + border)},
        static_cast<float>(face->glyph->linearHoriAdvance) / advanceUnitsPerPixel};
}

} // namespace engine
