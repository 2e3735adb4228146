#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine {

/// The textures that all TrueType glyphs share, filled row by row as glyphs are first needed.
class GlyphPages {
public:
    /// Puts the picture on a page, and gives the glyph its texture and area. A picture that is
    /// larger than a page is left out.
    void add(const Image& picture, Glyph& glyph);

private:
    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

} // namespace engine
