#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Functions that any thread hands in and the game thread runs, in order.
///
/// Work that a later piece of its kind can stand in for, such as a report that a newer one makes
/// moot, is handed in under a key. While fewer than `lagging` pieces wait, every piece runs as it
/// was handed in. From then on a keyed piece joins the piece of its key that still waits, in that
/// one's place, so that a caller that keeps calling while the game runs no steps fills the queue
/// only with work that counts. Work without a key always waits its turn.
class WorkQueue {
public:
    using Work = std::function<void()>;
    /// Makes `waiting` stand for itself and for `later`, which came after it.
    using Join = void (*)(Work& waiting, Work&& later);

    explicit WorkQueue(std::size_t lagging = std::numeric_limits<std::size_t>::max())
        : lagging(lagging) {}

    void push(Work work);
    void push(const std::string& key, Work work, Join join);

    // The usual ways to join
    /// The later piece is moot.
    static void keepFirst(Work& /*waiting*/, Work&& /*later*/) {}
    /// The piece that waits is moot.
    static void keepLatest(Work& waiting, Work&& later) { waiting = std::move(later); }

    /// What is pushed meanwhile waits for the next run.
    void run();

    void clear() { take(); }

private:
    using Pieces = std::vector<Work>;

    Pieces take();

    std::mutex mutex;
    Pieces waiting;
    std::unordered_map<std::string, std::size_t> keyed; ///< The place of each key's latest piece.
    std::size_t lagging;
    bool warned = false;
};

} // namespace engine
