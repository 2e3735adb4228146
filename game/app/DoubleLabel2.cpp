#include "game/app/DoubleLabel2.h"

namespace quorrin {

using namespace engine;

DoubleLabel2::DoubleLabel2(std::string_view initialText, TextKind textKind)
    : Label(baseFont(textKind), initialText), kind(textKind) {}

bool DoubleLabel2::init() {
    if (!usesTrueType(kind)) {
        overlayLabel = create<Label>(overlayFont(kind), getString());
        addChild(overlayLabel);
        centreOverlay();
    }
    return true;
}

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

void DoubleLabel2::setAlignment(TextAlignment value) {
    Label::setAlignment(value);
    if (overlayLabel)
        overlayLabel->setAlignment(value);
}

void DoubleLabel2::setColor(Color colour) {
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
    auto* label = create<DoubleLabel2>(text, kind);
    label->setColor(outline);
    label->setColor2(letters);
    return label;
}

} // namespace quorrin
