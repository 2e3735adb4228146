#pragma once

#include "engine/core/Engine.h"
#include "game/app/RunningLayer.h"

#include <functional>
#include <utility>

namespace quorrin::host_events {

/// Seconds for the host's own screen to get out of the way, before the game reacts to it.
inline constexpr float settleDelay = 0.2f;

/// Queues `work` for the game thread. Without an engine there is nothing to tell.
inline void handOff(std::function<void()> work) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runOnGameThread(std::move(work)); });
}

/// Queues `work` for the `Layer` with that tag that is running by then, if any.
template <class Layer, class Work>
void handOffTo(int tag, Work work) {
    handOff([tag, work = std::move(work)] {
        if (auto* layer = runningLayer<Layer>(tag))
            work(*layer);
    });
}

} // namespace quorrin::host_events
