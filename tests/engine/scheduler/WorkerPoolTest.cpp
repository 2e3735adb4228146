/*
 * A pool with a single thread is destroyed while one piece of work is held open, which shows the
 * order of work and what the destructor waits for.
 */
#include "engine/scheduler/WorkerPool.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, RunsWorkInTurnAndEndsAfterTheRunningWorkWithoutTheRest) {
    std::mutex mutex;
    std::vector<int> done;
    const auto note = [&](int work) {
        const std::lock_guard lock(mutex);
        done.push_back(work);
    };
    std::promise<void> begun;
    std::promise<void> release;
    // Declared outside the block because the future of std::async waits when destroyed. Inside, it
    // would release work 5 before the pool's destructor began, and work 6 might run.
    std::future<void> ended;
    {
        WorkerPool pool(1);
        for (int work = 0; work < 5; ++work)
            pool.post([&, work] { note(work); });
        pool.post([&] {
            begun.set_value();
            release.get_future().wait();
            note(5);
        });
        pool.post([&] { note(6); });
        begun.get_future().wait();
        ended = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(50ms);
            release.set_value();
        });
    }
    ended.wait();
    EXPECT_THAT(done, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

} // namespace
} // namespace engine
