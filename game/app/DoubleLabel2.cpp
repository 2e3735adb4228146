/*
 * Makes a label that draws the outline itself and, in bitmap fonts, carries a child label with the
 * letters. The setters change the label first and then the child, if there is one. A missing child
 * is what marks the TrueType form, where one label holds both colours.
 */
#include "game/app/DoubleLabel2.h"

namespace quorrin {

using namespace engine;

DoubleLabel2* DoubleLabel2::createWithBMFont(std::string_view fontFile,
                                             std::string_view initialText, TextKind kind) {
    // Until `setup` has added the child, `isTTF` is true even for a bitmap font, so colours are
    // set only afterwards.
    auto* label = create<DoubleLabel2>(fontFor(fontFile, kind), initialText);
    label->setup(kind);
    return label;
}

void DoubleLabel2::setup(TextKind kind) {
    if (usesTrueType(kind))
        return;
    overlayLabel = create<Label>(fontFor(FontFile::overlay, kind), getString());
    addChild(overlayLabel);
    centreOverlay();
}

// The child does not follow a change of size by itself, so this runs again after every new text.
// It needs the child to exist.
void DoubleLabel2::centreOverlay() {
    overlayLabel->setPosition(getContentSize().centre());
}

void DoubleLabel2::setString(std::string_view value) {
    Label::setString(value);
    if (overlayLabel) {
        overlayLabel->setString(getString());
        centreOverlay();
    }
}

void DoubleLabel2::setHorizontalAlignment(TextAlignment value) {
    Label::setHorizontalAlignment(value);
    if (overlayLabel)
        overlayLabel->setHorizontalAlignment(value);
}

void DoubleLabel2::setVerticalAlignment(VerticalAlignment value) {
    Label::setVerticalAlignment(value);
    if (overlayLabel)
        overlayLabel->setVerticalAlignment(value);
}

void DoubleLabel2::setColor(Color colour) {
    // Kept apart because in TrueType the label's own colour is that of the letters, and `getColor`
    // must still give the outline's.
    outlineColour = colour;
    if (isTTF())
        outlineText(*this, colour);
    else
        Label::setColor(colour);
}

void DoubleLabel2::setColor2(Color colour) {
    if (isTTF())
        Label::setColor(colour);
    else
        overlayLabel->setColor(colour);
}

Color DoubleLabel2::getColor2() const {
    return isTTF() ? Label::getColor() : overlayLabel->getColor();
}

// A TrueType text 200 wide reports 220; a bitmap text reports its size unchanged.
Size DoubleLabel2::getContentSize() const {
    return Label::getContentSize() * (isTTF() ? outlinedSizeFactor : 1);
}

void DoubleLabel2::setVisible(bool value) {
    Label::setVisible(value);
    if (overlayLabel)
        overlayLabel->setVisible(value);
}

void DoubleLabel2::setOpacity(Opacity value) {
    Label::setOpacity(value);
    if (overlayLabel)
        overlayLabel->setOpacity(value);
}

DoubleLabel2* makeLabel2(std::string_view text, Color outline, Color letters, TextKind kind) {
    auto* label = DoubleLabel2::createWithBMFont(FontFile::base, text, kind);
    label->setColor(outline);
    label->setColor2(letters);
    return label;
}

} // namespace quorrin
