#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t longestLine = 1024;
constexpr std::array prefixes{"", "warning: ", "error: "}; ///< By level.

std::mutex sinkMutex;
LogSink currentSink;

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
    std::array<char, longestLine> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    std::ranges::replace(line, '\n', ' ');

    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line.data());
    else
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<std::size_t>(level)], line.data());
}

} // namespace

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void warn(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

} // namespace engine
