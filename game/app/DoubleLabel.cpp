/*
 * Builds two-colour text from child labels and keeps them in step. In bitmap fonts there are two
 * labels, and shared settings reach both through `forward`. In TrueType both pointers name one
 * label, whose outline takes the first colour. `setup` has to run first, because the setters
 * follow those pointers unchecked.
 */
#include "game/app/DoubleLabel.h"

namespace quorrin {

using namespace engine;

void DoubleLabel::setup(std::string_view baseFont, std::string_view overlayFont, TextKind kind) {
    const bool trueType = usesTrueType(kind);
    baseLabel = overlayLabel = create<Label>(fontFor(baseFont, kind), trueType ? "" : "0");
    addChild(baseLabel);
    if (!trueType) {
        overlayLabel = create<Label>(fontFor(overlayFont, kind), "0");
        addChild(overlayLabel);
    }
}

// In TrueType this calls the setter twice on the same label with the same value, so it suits plain
// setters but not changes that add up.
template <class Owner, class Value>
void DoubleLabel::forward(void (Owner::*setter)(Value), Value value) {
    (baseLabel->*setter)(value);
    (overlayLabel->*setter)(value);
}

void DoubleLabel::setString(std::string_view text) {
    baseLabel->setString(text);
    // The overlay copies the base's string rather than `text`, which may be a view of the string
    // just replaced.
    if (!isTTF())
        overlayLabel->setString(baseLabel->getString());
}

void DoubleLabel::setHorizontalAlignment(TextAlignment alignment) {
    forward(&Label::setHorizontalAlignment, alignment);
}

void DoubleLabel::setVerticalAlignment(VerticalAlignment alignment) {
    forward(&Label::setVerticalAlignment, alignment);
}

void DoubleLabel::setColor(Color colour) {
    Node::setColor(colour);
    // The one TrueType label's own colour belongs to the letters, so the outline's goes elsewhere.
    if (isTTF())
        outlineText(*baseLabel, colour);
    else
        baseLabel->setColor(colour);
}

void DoubleLabel::setPosition(Vec2 value) {
    forward(&Node::setPosition, value);
}

void DoubleLabel::setScaleXY(Vec2 value) {
    forward(&Node::setScaleXY, value);
}

void DoubleLabel::setAnchorPoint(Vec2 value) {
    forward(&Node::setAnchorPoint, value);
}

Size DoubleLabel::getContentSize() const {
    return baseLabel->getContentSize() * (isTTF() ? outlinedSizeFactor : 1);
}

void DoubleLabel::setVisible(bool value) {
    forward(&Node::setVisible, value);
}

void DoubleLabel::setOpacity(Opacity value) {
    Node::setOpacity(value); // A fade starts from the opacity that this node reports.
    forward(&Node::setOpacity, value);
}

DoubleLabel* makeLabel(std::string_view text, Color outline, Color letters, TextKind kind) {
    auto* label = create<DoubleLabel>();
    label->setup(FontFile::base, FontFile::overlay, kind);
    label->setString(text);
    label->setColor(outline);
    label->setColor2(letters);
    return label;
}

} // namespace quorrin
