#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"

namespace quorrin {

/// The running scene's child with that tag. Null when there is none, or when it is no `Layer`.
template <class Layer = engine::Node>
Layer* runningLayer(int tag) {
    const engine::Scene* scene = engine::Engine::get().runningScene();
    return scene ? scene->getChildByTag<Layer>(tag) : nullptr;
}

} // namespace quorrin
