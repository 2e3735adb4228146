#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// These take printf formats, write one line and may be called from any thread.

/// A line for whoever debugs the game.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Something is wrong that the game survives: a missing asset, a save that failed.
[[gnu::format(printf, 1, 2)]] void warn(const char* format, ...);

/// The platform failed to do what it was asked, such as finding a method of the host.
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

enum class LogLevel { Debug, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Lines that can come over and over, such as the same complaint at every try to write a file.
/// Each subject has runs: the first line of a run is written as it comes and the others only
/// counted, and a run of more than one line ends with a line that gives the count. A run ends
/// with `over`, when it has been quiet for longer than the pause it was given, or with the object.
/// Any thread.
class RepeatedLines {
public:
    static constexpr std::chrono::seconds endless = std::chrono::seconds::max();

    explicit RepeatedLines(LogLevel level, std::chrono::seconds pause = endless)
        : level(level), pause(pause) {}
    RepeatedLines(const RepeatedLines&) = delete;
    RepeatedLines& operator=(const RepeatedLines&) = delete;
    ~RepeatedLines();

    [[gnu::format(printf, 3, 4)]] void write(const std::string& subject, const char* format, ...);
    void over(const std::string& subject);

private:
    struct Run {
        std::string first;
        int lines = 0;
        std::chrono::steady_clock::time_point last;
    };
    void end(Run& run) const;

    const LogLevel level;
    const std::chrono::seconds pause;
    std::mutex mutex;
    std::unordered_map<std::string, Run> runs;
};

/// Runs `work` while what it writes to the standard error goes aside, and gives that text. For
/// libraries that talk there of their own accord. The log goes on meanwhile, from any thread, to
/// where the standard error went before; one aside waits for another.
std::string setStandardErrorAside(const std::function<void()>& work);

/// Redirects the log; an empty sink restores the standard error. The sink is never called from two
/// threads at once.
void setLogSink(LogSink sink);

} // namespace engine
