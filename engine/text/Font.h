#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The picture of one character.
struct Glyph {
    Texture* texture = nullptr; ///< Null for one that leaves no mark. The font keeps it alive.
    TextureArea area;
    Rect box; ///< From the pen, which is at the top of the line.
    float advance = 0;
};

/// What a label needs of either kind of font. Glyphs stay in place for the font's lifetime.
class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    /// Null when the font lacks the character.
    virtual const Glyph* glyph(char32_t character) = 0;
    /// The glyph grown by `width` pixels all round, if the font can do that.
    virtual const Glyph* outline(char32_t /*character*/, int /*width*/) { return nullptr; }
    virtual bool drawsOutlines() const { return false; }
    virtual float kerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }
    /// The same letters drawn `scale` times as large, for a label that is shown enlarged; null for
    /// a font of one size. Its glyphs are measured in its own, larger pixels.
    virtual Font* enlarged(float /*scale*/) { return nullptr; }
};

} // namespace engine
