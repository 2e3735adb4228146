#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Font;
struct Glyph;
using FontPtr = std::shared_ptr<Font>;

// Fonts are cached. Both give null when the file is missing or malformed.
FontPtr loadBitmapFont(std::string_view file);
FontPtr loadTrueTypeFont(std::string_view file, float pixelSize);

/// Whether the text would be shown without a replacement mark.
bool canShow(Font& font, std::string_view text);

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

/// UTF-8 text on one or more lines, anchored at its centre. Its content size is right as soon as
/// its text is set; without text it has no width and one line's height.
class Label : public Node {
public:
    /// Without a font the label shows nothing.
    explicit Label(FontPtr textFont, std::string_view initialText = {});

    virtual void setString(std::string_view value);
    const std::string& getString() const { return text; }

    /// How the lines stand under each other.
    virtual void setHorizontalAlignment(TextAlignment value);
    TextAlignment getHorizontalAlignment() const { return alignment; }
    /// Moves nothing, since a label is exactly as tall as its lines.
    virtual void setVerticalAlignment(VerticalAlignment value) { verticalAlignment = value; }
    VerticalAlignment getVerticalAlignment() const { return verticalAlignment; }

    /// Only TrueType fonts have outlines. The label grows by the outline's width all round, so
    /// that the outline lies inside its content size.
    void setOutline(Color tint, int width);
    void setColor(Color value) override;

    // Letters are counted in characters, spaces and line breaks included.
    int letterCount() const { return static_cast<int>(letters.size()); }
    /// In the label's own space. Empty when there is no such letter.
    Rect letterBox(int index) const;
    Vec2 letterWorldPosition(int index) const;
    /// Lasts until the label gets another text or colour.
    void setLetterColor(int index, Color tint);

protected:
    void draw(DrawList& list, const Affine& toTarget) override;

private:
    struct Letter {
        char32_t character = 0;
        const Glyph* glyph = nullptr;
        const Glyph* outline = nullptr;
        // As drawn at `drawnScale`: the glyphs above, or larger ones.
        const Glyph* shownGlyph = nullptr;
        const Glyph* shownOutline = nullptr;
        Vec2 pen; ///< At the top of the letter's line.
        float lineWidth = 0;
        std::optional<Color> color;
    };

    bool hasLetter(int index) const { return index >= 0 && index < letterCount(); }
    void findGlyphs();
    void findShownGlyphs();
    void layOut();
    /// Round the letters, for their outlines.
    float margin() const;

    FontPtr font;
    std::string text;
    std::vector<Letter> letters;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    Color outlineColor;
    int outlineWidth = 0;
    /// How much the label was enlarged when it was last drawn, and how much larger than the font's
    /// own size its glyphs are: the same, or 1 for a font of one size.
    float drawnScale = 1;
    float shownScale = 1;
};

} // namespace engine
