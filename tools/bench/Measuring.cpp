/*
 * Replaces the program's global `operator new` and `operator delete` to count allocations, and
 * reads clocks and the kernel's process status for the other figures. A count or a time is the
 * difference between two readings around the work; very short work is instead repeated by Google
 * Benchmark, whose results go to a reporter that prints nothing.
 */
#include "tools/bench/Measuring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

thread_local int allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    // The default array form calls this one, so arrays count as well.
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

/// Keeps the repetitions' times instead of printing them.
struct TimeKeeper : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also bring aggregate runs, such as the mean, which would distort the
            // median if they were kept among the samples.
            if (run.run_type == Run::RT_Iteration)
                nanoseconds.push_back(run.GetAdjustedCPUTime());
        }
    }

    std::vector<double> nanoseconds;
};

} // namespace

double milliseconds(clockid_t clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

double nanosecondsPerCall(const std::function<void()>& work) {
    const auto repeat = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state)
            work();
    };
    benchmark::RegisterBenchmark("work", repeat)->MinTime(0.1)->Repetitions(9);
    TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper, "work");
    // The registry is global, and the entry holds a reference to `work`: left there, it would run
    // again in the next call, when that reference may dangle.
    benchmark::ClearRegisteredBenchmarks();
    return median(keeper.nanoseconds);
}

double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    // Of 9 samples, 50 percent gives 4.5, cut to index 4, the middle one. 100 percent gives 9,
    // which the next line caps at 8. With no samples, `at` throws.
    const auto rank = static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size()));
    return samples.at(std::min(rank, samples.size() - 1));
}

int allocationsIn(const std::function<void()>& work) {
    const int before = allocations;
    work();
    return allocations - before;
}

double memoryOf(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // From "VmRSS:   2048 kB" the name and its colon are cut, and `stod` skips the blanks and
        // stops before the unit: 2048 KiB become 2 MiB.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) * 1024 / bytesPerMebibyte;
    }
    throw std::runtime_error("the process has gone");
}

} // namespace bench
