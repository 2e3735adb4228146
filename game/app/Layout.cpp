/*
 * Sizes, moves and fills in scene nodes for the screens. Scaling to a width or height sets the
 * scale outright from the node's unscaled extent, so a repeated call changes nothing more.
 * `scaleBy` and `shift` work on what is already there, so they belong after the call that sets the
 * size or place.
 */
#include "game/app/Layout.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cmath>

namespace quorrin {

using namespace engine;

namespace {

void scaleExtent(Node& node, float wanted, float content, float laidOut, float scale) {
    // Without a content size, the box is divided by the scale: 50 wide at scale 0.5 gives 100. The
    // scale may be negative on a mirrored node, hence `abs`.
    const float unscaled = content > 0 ? content : laidOut / std::abs(scale);
    // Also turns away the NaN of 0 / 0.
    if (unscaled > 0)
        node.setScale(wanted / unscaled);
}

} // namespace

float widthOf(const Node& node) {
    return node.getBoundingBox().width;
}

float heightOf(const Node& node) {
    return node.getBoundingBox().height;
}

void scaleToWidth(Node& node, float width) {
    scaleExtent(node, width, node.getContentSize().width, widthOf(node), node.getScaleX());
}

void scaleToHeight(Node& node, float height) {
    scaleExtent(node, height, node.getContentSize().height, heightOf(node), node.getScaleY());
}

void capWidth(Node& node, float width) {
    if (widthOf(node) > width)
        scaleToWidth(node, width);
}

void shrinkToFit(Node& node, float width) {
    // From 100 to at most 80 takes three steps: 90, 81, 72.9. An infinite scale would stay
    // infinite and loop forever.
    while (width > 0 && widthOf(node) > width && std::isfinite(node.getScaleX()))
        scaleBy(node, shrinkStep);
}

void scaleBy(Node& node, float factor) {
    node.setScaleXY(node.getScaleXY() * factor);
}

void shift(Node& node, Vec2 offset) {
    node.setPosition(node.getPosition() + offset);
}

void placeOverLetter(Node& node, const Label& label, int index) {
    node.setPosition(label.letterWorldPosition(index));
}

void placeOverLastLetter(Node& node, const Label& label) {
    placeOverLetter(node, label, label.letterCount() - 1);
}

Sprite* addSprite(Node& parent, std::string_view picture, Vec2 position, int depth) {
    auto* sprite = create<Sprite>(picture);
    sprite->setPosition(position);
    parent.addChild(sprite, depth);
    return sprite;
}

void removeNode(Node& node) {
    node.removeFromParent();
}

void fadeInAfter(Node& node, float delay, float seconds) {
    node.setOpacity(0);
    node.runAction(action::sequence(action::delay(delay), action::fadeIn(seconds)));
}

} // namespace quorrin
