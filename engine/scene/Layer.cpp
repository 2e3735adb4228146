/*
 * Sizes a layer to the engine's visible area once, on construction, and draws a colour layer as a
 * single quad over its content size.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Engine::get().visibleSize());
    Node::setAnchorPoint(anchor::middle);
    // Adds the pivot to the position: a layer 800 wide at x = 0 turns and scales about x = 400.
    placeByCorner();
}

ColorLayer::ColorLayer(Color fill, Opacity fillOpacity) {
    Node::setColor(fill);
    Node::setOpacity(fillOpacity);
}

void ColorLayer::draw(DrawList& list, const Affine& toTarget) {
    const Size size = getContentSize();
    list.addQuad(nullptr, {}, {0, 0, size.width, size.height}, toTarget,
                 premultiply(getColor(), getOpacity()));
}

} // namespace engine
