/*
 * Collects work under a lock, then moves the whole batch out and runs it unlocked, so work may
 * push more.
 */
#include "engine/scheduler/WorkQueue.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

void WorkQueue::push(Work work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void WorkQueue::push(const std::string& key, Work work, Join join) {
    const std::lock_guard lock(mutex);
    const auto [found, isNew] = keyed.try_emplace(key, waiting.size());
    if (isNew || waiting.size() < lagging) {
        found->second = waiting.size();
        waiting.push_back(std::move(work));
        return;
    }
    if (!std::exchange(warned, true))
        warn("More than %zu calls wait for the game thread: until it runs, a call stands in for "
             "the one of its kind that still waits",
             lagging);
    // Runs under the lock, so a join must not push to this queue.
    join(waiting[found->second], std::move(work));
}

void WorkQueue::run() {
    for (const auto& work : take()) {
        if (work)
            work();
    }
}

WorkQueue::Pieces WorkQueue::take() {
    const std::lock_guard lock(mutex);
    // The places index the batch being taken, so they mean nothing for the next one.
    keyed.clear();
    warned = false;
    return std::move(waiting);
}

} // namespace engine
