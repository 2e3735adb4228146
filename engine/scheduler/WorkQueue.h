#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Functions that any thread hands in and the game thread runs, in order.
class WorkQueue {
public:
    void push(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(work));
    }

    /// What is pushed meanwhile waits for the next run.
    void run() {
        for (const auto& work : take())
            work();
    }

    void clear() { take(); }

private:
    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        return std::move(waiting);
    }

    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

} // namespace engine
