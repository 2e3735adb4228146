#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Functions that any thread hands in and the game thread runs, in order. At most `most` wait:
/// what comes beyond that is dropped, with one warning, until the queue runs again.
class WorkQueue {
public:
    explicit WorkQueue(std::size_t most = std::numeric_limits<std::size_t>::max()) : limit(most) {}

    void push(std::function<void()> work);
    /// Takes the place of the work pushed under `key` that has not run yet, at the end of the
    /// queue, so that only the latest runs. A new key counts towards the limit.
    void pushLatest(const std::string& key, std::function<void()> work);

    /// What is pushed meanwhile waits for the next run.
    void run();

    void clear() { take(); }

private:
    using Work = std::vector<std::function<void()>>;

    Work take();
    /// False, and a warning the first time, when the queue is full. Needs the lock.
    bool hasRoom();
    /// Closes up the places that replaced work has left, once they are most of the queue.
    void closeGaps();

    std::mutex mutex;
    Work waiting;
    std::unordered_map<std::string, std::size_t> latest; ///< The place of each key's work.
    std::size_t gaps = 0;
    std::size_t limit;
    bool dropping = false;
};

} // namespace engine
