#include "engine/scheduler/WorkQueue.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

void WorkQueue::push(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    if (hasRoom())
        waiting.push_back(std::move(work));
}

void WorkQueue::pushLatest(const std::string& key, std::function<void()> work) {
    const std::lock_guard lock(mutex);
    if (const auto found = latest.find(key); found != latest.end()) {
        waiting[found->second] = nullptr;
        ++gaps;
        found->second = waiting.size();
        waiting.push_back(std::move(work));
        closeGaps();
    } else if (hasRoom()) {
        latest.emplace(key, waiting.size());
        waiting.push_back(std::move(work));
    }
}

void WorkQueue::run() {
    for (const auto& work : take()) {
        if (work)
            work();
    }
}

WorkQueue::Work WorkQueue::take() {
    const std::lock_guard lock(mutex);
    latest.clear();
    gaps = 0;
    dropping = false;
    return std::move(waiting);
}

bool WorkQueue::hasRoom() {
    if (waiting.size() - gaps < limit)
        return true;
    if (!std::exchange(dropping, true))
        warn("More than %zu calls wait for the game thread: those that follow are dropped until "
             "it runs",
             limit);
    return false;
}

void WorkQueue::closeGaps() {
    if (gaps * 2 < waiting.size())
        return;
    std::vector<std::size_t> moved(waiting.size());
    std::size_t kept = 0;
    for (std::size_t place = 0; place < waiting.size(); ++place) {
        moved[place] = kept;
        if (!waiting[place])
            continue;
        if (kept != place)
            waiting[kept] = std::move(waiting[place]);
        ++kept;
    }
    waiting.resize(kept);
    for (auto& [key, place] : latest)
        place = moved[place];
    gaps = 0;
}

} // namespace engine
