#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t replacementMark = U'\uFFFD';
// Layouts divide by a label's height, also when its font could not be read.
constexpr float lineHeightWithoutFont = 1;

/// The character itself if the font has it, else the mark that stands in for it.
char32_t drawable(Font& font, char32_t character) {
    if (font.glyph(character))
        return character;
    return font.glyph(replacementMark) ? replacementMark : U'?';
}

/// The share of a line's spare room that goes before it.
float indentShare(TextAlignment alignment) {
    if (alignment == TextAlignment::Left)
        return 0;
    return alignment == TextAlignment::Centre ? 0.5f : 1;
}

Rect boxAt(Vec2 pen, const Glyph& glyph, float glyphScale = 1) {
    const Rect& box = glyph.box;
    return {pen.x + box.x / glyphScale, pen.y + box.y / glyphScale, box.width / glyphScale,
            box.height / glyphScale};
}

// Enlarged letters are drawn afresh at the size at which they are shown, in steps small enough to
// look crisp and few enough that an animation draws only a handful of sizes.
constexpr float enlargementSteps = 8; // To a doubling
constexpr float largestEnlargement = 4;

float enlargementOf(const Affine& toTarget) {
    const float area =
        std::abs(toTarget.xAxis.x * toTarget.yAxis.y - toTarget.xAxis.y * toTarget.yAxis.x);
    const float shown = std::min(std::sqrt(area), largestEnlargement);
    const float steps = std::round(std::log2(shown) * enlargementSteps);
    return steps > 0 ? std::exp2(steps / enlargementSteps) : 1;
}

} // namespace

bool canShow(Font& font, std::string_view text) {
    return utf8::is_valid(text) &&
           std::ranges::all_of(utf8::utf8to32(text), [&](char32_t character) {
               return character == U'\n' || font.glyph(character);
           });
}

Label::Label(FontPtr textFont, std::string_view initialText) : font(std::move(textFont)) {
    // Room for the usual line, so that a growing score allocates nothing.
    constexpr std::size_t usualLength = 32;
    text.reserve(usualLength);
    letters.reserve(usualLength);
    Node::setAnchorPoint(anchor::middle);
    Label::setString(initialText);
}

void Label::setString(std::string_view value) {
    text = value;
    std::string mended;
    if (!utf8::is_valid(text.begin(), text.end()))
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    const std::string& valid = mended.empty() ? text : mended;

    letters.clear();
    for (auto next = valid.begin(); next != valid.end();)
        letters.emplace_back().character = utf8::unchecked::next(next);
    findGlyphs();
    layOut();
}

void Label::setHorizontalAlignment(TextAlignment value) {
    alignment = value;
    layOut();
}

void Label::setOutline(Color tint, int width) {
    outlineColor = tint;
    outlineWidth = width;
    findGlyphs();
    layOut();
}

void Label::setColor(Color value) {
    Node::setColor(value);
    for (Letter& letter : letters)
        letter.color.reset();
}

Rect Label::letterBox(int index) const {
    if (!hasLetter(index))
        return {};
    const Letter& letter = letters[index];
    return boxAt(letter.pen, letter.glyph ? *letter.glyph : Glyph{});
}

Vec2 Label::letterWorldPosition(int index) const {
    return convertToWorldSpace(letterBox(index).centre());
}

void Label::setLetterColor(int index, Color tint) {
    if (hasLetter(index))
        letters[index].color = tint;
}

void Label::findGlyphs() {
    for (Letter& letter : letters) {
        if (!font || letter.character == U'\n')
            continue;
        letter.character = drawable(*font, letter.character);
        letter.glyph = font->glyph(letter.character);
        letter.outline = outlineWidth > 0 ? font->outline(letter.character, outlineWidth) : nullptr;
    }
    findShownGlyphs();
}

void Label::findShownGlyphs() {
    Font* larger = font && drawnScale > 1 ? font->enlarged(drawnScale) : nullptr;
    shownScale = larger ? drawnScale : 1;
    const int largerOutline = static_cast<int>(std::lround(shownScale * outlineWidth));
    for (Letter& letter : letters) {
        letter.shownGlyph = letter.glyph;
        letter.shownOutline = letter.outline;
        if (!larger || !letter.glyph)
            continue;
        letter.shownGlyph = larger->glyph(letter.character);
        letter.shownOutline =
            letter.outline ? larger->outline(letter.character, largerOutline) : nullptr;
    }
}

void Label::layOut() {
    const float lineHeight = font ? font->lineHeight() : lineHeightWithoutFont;
    Vec2 pen;
    float width = 0;
    auto lineStart = letters.begin();
    for (auto letter = letters.begin(); letter != letters.end(); ++letter) {
        if (letter->glyph && letter != lineStart)
            pen.x += font->kerning(std::prev(letter)->character, letter->character);
        letter->pen = pen;
        pen.x += letter->glyph ? letter->glyph->advance : 0;

        const bool breaksLine = letter->character == U'\n';
        if (breaksLine || std::next(letter) == letters.end()) {
            for (; lineStart <= letter; ++lineStart)
                lineStart->lineWidth = pen.x;
            width = std::max(width, pen.x);
        }
        if (breaksLine)
            pen = {0, pen.y - lineHeight};
    }

    // Only now is the size known, and with it the top edge and each line's spare room.
    const float height = lineHeight - pen.y;
    const float edge = margin();
    for (Letter& letter : letters)
        letter.pen += {edge + (width - letter.lineWidth) * indentShare(alignment), edge + height};
    Node::setContentSize({width + 2 * edge, height + 2 * edge});
}

float Label::margin() const {
    return font && outlineWidth > 0 && font->drawsOutlines() ? static_cast<float>(outlineWidth) : 0;
}

void Label::draw(DrawList& list, const Affine& toTarget) {
    // The stored values: a subclass may answer with its outline's colour.
    const Opacity alpha = Node::getOpacity();
    if (alpha == 0)
        return;
    if (const float scale = enlargementOf(toTarget); scale != drawnScale) {
        drawnScale = scale;
        findShownGlyphs();
    }
    const auto add = [&](const Glyph* glyph, Vec2 pen, Color tint) {
        if (glyph && glyph->texture)
            list.addQuad(glyph->texture, glyph->area, boxAt(pen, *glyph, shownScale), toTarget,
                         premultiply(tint, alpha));
    };
    // All outlines first, so that none cuts into the letter before it.
    for (const Letter& letter : letters)
        add(letter.shownOutline, letter.pen, outlineColor);
    for (const Letter& letter : letters)
        add(letter.shownGlyph, letter.pen, letter.color.value_or(Node::getColor()));
}

} // namespace engine
