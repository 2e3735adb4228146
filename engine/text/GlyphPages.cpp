/*
 * Packs glyph pictures into square textures, left to right in rows as tall as their tallest
 * picture. Only the last page is filled; earlier ones are kept because glyphs hold bare pointers
 * to them.
 */
#include "engine/text/GlyphPages.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int pageSide = 1024;
// Keeps a neighbour from showing when the text is drawn small.
constexpr int gap = 2;

} // namespace

void GlyphPages::add(const Image& picture, Glyph& glyph) {
    const auto [width, height] = picture.size;
    if (width > pageSide || height > pageSide)
        return;
    // With x at 1000, a picture 30 wide would end at 1030, so it starts a new row.
    if (x + width > pageSide) {
        x = 0;
        y += rowHeight + gap;
        rowHeight = 0;
    }
    if (pages.empty() || y + height > pageSide) {
        pages.push_back(Engine::get().renderer().createTexture(Image({pageSide, pageSide})));
        x = y = rowHeight = 0;
    }

    Texture& page = *pages.back();
    page.write(x, y, picture);
    glyph.texture = &page;
    glyph.area = TextureArea::ofPixels(page, x, y, width, height);
    x += width + gap;
    rowHeight = std::max(rowHeight, height);
}

} // namespace engine
