#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the screen. It is placed by its corner but scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen; see `Engine::replaceScene`.
class Scene : public Layer {};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    ColorLayer(Color fill, Opacity fillOpacity);

protected:
    void draw(DrawList& list, const Affine& toTarget) override;
};

} // namespace engine
