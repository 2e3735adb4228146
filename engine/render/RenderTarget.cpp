/*
 * Draws nodes into an image once, on construction. Saving and making a frame both work from that
 * stored image, so later changes to the nodes don't show in either.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

RenderTarget::RenderTarget(PixelSize size, std::initializer_list<Node*> nodes) {
    const Affine screenToTarget = DrawList::toTarget(static_cast<float>(size.height));
    DrawList list;
    for (Node* node : nodes) {
        const Node* parent = node->getParent();
        // The parent's transform is passed because the node is drawn without its ancestors being
        // visited.
        node->visit(list, parent ? screenToTarget * parent->toWorld() : screenToTarget);
    }
    image = Engine::get().renderer().drawImage(list, size);
}

void RenderTarget::saveToFile(const std::string& fileName) const {
    writePng(image, Engine::get().files().writablePath() + fileName);
}

std::shared_ptr<const SpriteFrame> RenderTarget::makeFrame() const {
    SpriteFrame frame =
        SpriteFrame::ofWholeTexture("render target", Engine::get().renderer().createTexture(image));
    // A GPU keeps a target's rows bottom first, and the game expects to turn the picture over.
    std::swap(frame.area.top, frame.area.bottom);
    // The area now runs from top 1 to bottom 0, which samples the upright image upside down.
    return std::make_shared<const SpriteFrame>(std::move(frame));
}

} // namespace engine
