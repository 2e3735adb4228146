/*
 * Threads sleep until work arrives, take the oldest piece and run it with the mutex released.
 */
#include "engine/scheduler/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threadCount) {
    for (unsigned thread = 0; thread < threadCount; ++thread)
        threads.emplace_back([this](const std::stop_token& stopping) { serve(stopping); });
}

WorkerPool::~WorkerPool() {
    // Every thread is asked before any is joined, so they wind down together.
    for (std::jthread& thread : threads)
        thread.request_stop();
    threads.clear();
}

void WorkerPool::post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(work));
    }
    wake.notify_one();
}

void WorkerPool::serve(const std::stop_token& stopping) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true while work is left; the second test drops
    // it.
    while (wake.wait(lock, stopping, [this] { return !waiting.empty(); }) &&
           !stopping.stop_requested()) {
        const std::function<void()> work = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace engine
