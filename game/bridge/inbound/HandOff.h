#pragma once

#include "engine/core/Engine.h"
#include "game/app/RunningLayer.h"

#include <functional>
#include <string>
#include <utility>

namespace quorrin::host_events {

/// Seconds for the host's own screen to get out of the way, before the game reacts to it.
inline constexpr float settleDelay = 0.2f;

/// Queues `work` for the game thread. Without an engine there is nothing to tell.
inline void handOff(std::function<void()> work) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runOnGameThread(std::move(work)); });
}

/// Queues `work` in place of the work handed off under `key` that has not run yet: for reports
/// that only replace a value.
inline void handOffLatest(const std::string& key, std::function<void()> work) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runLatestOnGameThread(key, std::move(work)); });
}

/// A game-thread body that gives `work` the `Layer` with that tag that is running by then, if any.
template <class Layer, class Work>
std::function<void()> forLayer(int tag, Work work) {
    return [tag, work = std::move(work)] {
        if (auto* layer = runningLayer<Layer>(tag))
            work(*layer);
    };
}

/// Queues `work` for the `Layer` with that tag that is running by then, if any.
template <class Layer, class Work>
void handOffTo(int tag, Work work) {
    handOff(forLayer<Layer>(tag, std::move(work)));
}

} // namespace quorrin::host_events
