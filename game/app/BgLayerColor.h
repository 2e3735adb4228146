#pragma once

#include "engine/scene/Node.h"

namespace quorrin {

/// Holds the tiles of a background, and fades them with itself.
class BgLayerColor : public engine::Node {
public:
    void setOpacity(engine::Opacity value) override {
        for (const auto& child : getChildren())
            child->setOpacity(value);
        Node::setOpacity(value);
    }
};

} // namespace quorrin
