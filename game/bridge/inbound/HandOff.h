#pragma once

#include "engine/core/Engine.h"
#include "game/app/RunningLayer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace quorrin::host_events {

/// Seconds for the host's own screen to get out of the way, before the game reacts to it.
inline constexpr float settleDelay = 0.2f;

using Work = engine::WorkQueue::Work;
using Join = engine::WorkQueue::Join;
using engine::WorkQueue;

/// Queues `work` for the game thread. Without an engine there is nothing to tell.
inline void handOff(Work work) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runOnGameThread(std::move(work)); });
}

/// Queues `work` of the kind that `key` names, which `join` may fold into the work of that kind
/// that still waits once the queue is long (see `WorkQueue`).
inline void handOff(const std::string& key, Work work, Join join) {
    engine::Engine::ifAlive(
        [&](engine::Engine& engine) { engine.runOnGameThread(key, std::move(work), join); });
}

/// Work that counts each time it is handed off: once the queue is long, the piece that waits
/// runs once more for each later one.
class Repeated {
public:
    explicit Repeated(Work work) : work(std::move(work)) {}
    void operator()() const {
        for (std::int64_t run = 0; run < times; ++run)
            work();
    }
    static void join(Work& waiting, Work&& /*later*/) { ++waiting.target<Repeated>()->times; }

private:
    Work work;
    std::int64_t times = 1;
};

/// Queues `work` under `key`, to run as often as it is handed off.
inline void handOffEach(const std::string& key, Work work) {
    handOff(key, Repeated(std::move(work)), Repeated::join);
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

/// The same, for work of which the latest under `key` makes the others moot.
template <class Layer, class Work>
void handOffLatestTo(const std::string& key, int tag, Work work) {
    handOff(key, forLayer<Layer>(tag, std::move(work)), WorkQueue::keepLatest);
}

} // namespace quorrin::host_events
