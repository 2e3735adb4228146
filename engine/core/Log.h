#pragma once

#include <functional>
#include <string>
#include <string_view>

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

/// Runs `work` while what it writes to the standard error goes aside, and gives that text. For
/// libraries that talk there of their own accord. The log goes on meanwhile, from any thread, to
/// where the standard error went before; one aside waits for another.
std::string setStandardErrorAside(const std::function<void()>& work);

/// Redirects the log; an empty sink restores the standard error. The sink is never called from two
/// threads at once.
void setLogSink(LogSink sink);

} // namespace engine
