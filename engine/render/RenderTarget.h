#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"

#include <initializer_list>

namespace engine {

class Node;

/// A picture of chosen nodes, as they lie in the lower-left part of the screen.
class RenderTarget {
public:
    /// Draws the nodes, each with all below it, in the order given.
    RenderTarget(PixelSize size, std::initializer_list<Node*> nodes);

    /// Writes an upright PNG into the writable path, at once. A failure is logged.
    void saveToFile(const std::string& fileName) const;

    /// For a sprite, which is upright once it is flipped vertically. It may outlive the target.
    std::shared_ptr<const SpriteFrame> makeFrame() const;

private:
    Image image;
};

} // namespace engine
