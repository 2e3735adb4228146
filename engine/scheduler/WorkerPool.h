#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

/// Threads that run the work handed to them, in the order in which it came. When the pool ends it
/// drops the work that has not begun, and waits for the work that has.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threadCount);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// Any thread. The work must not throw.
    void post(std::function<void()> work);

private:
    void serve(const std::stop_token& stopping);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> waiting;
    std::vector<std::jthread> threads;
};

} // namespace engine
