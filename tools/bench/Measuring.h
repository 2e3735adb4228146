#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr double bytesPerMebibyte = 1 << 20;

/// For work that waits for the disk or for other threads.
inline constexpr clockid_t wallClock = CLOCK_MONOTONIC;
/// For work that stays on one thread: it leaves out what the rest of the machine takes.
inline constexpr clockid_t threadClock = CLOCK_THREAD_CPUTIME_ID;

double milliseconds(clockid_t clock, const std::function<void()>& work);
/// The processor time of one call, for work too short to time singly.
double nanosecondsPerCall(const std::function<void()>& work);

double percentile(std::vector<double> samples, double percent);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}

/// How often `work` calls `operator new` on this thread.
int allocationsIn(const std::function<void()>& work);
/// A figure of the kernel's for a process, in MiB: "VmRSS" is its resident memory, "VmHWM" the
/// peak.
double memoryOf(pid_t process, std::string_view field);

} // namespace bench
