#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <utility>

namespace quorrin::host_events {

/// Queues `work` for the game thread. Without an engine there is nothing to tell.
inline void handOff(std::function<void()> work) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runOnGameThread(std::move(work)); });
}

/// The running scene's child with that tag, if it is a `Layer`.
template <class Layer>
Layer* runningLayer(int tag) {
    const auto* scene = engine::Engine::get().runningScene();
    return scene ? scene->getChildByTag<Layer>(tag) : nullptr;
}

/// Queues `work` for whichever such layer is running by then.
template <class Layer, class Work>
void handOffTo(int tag, Work work) {
    handOff([tag, work = std::move(work)] {
        if (auto* layer = runningLayer<Layer>(tag))
            work(*layer);
    });
}

} // namespace quorrin::host_events
