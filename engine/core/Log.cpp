#include "engine/core/Log.h"

#include "engine/system/System.h"

#include <unistd.h>
#include <utf8.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

constexpr std::size_t longestLine = 1024;
constexpr std::array prefixes{"", "warning: ", "error: "}; ///< By level.

std::mutex sinkMutex;
LogSink currentSink;
/// Where the log goes without a sink: the standard error, or what it was while that is set aside.
int logDescriptor = STDERR_FILENO;

/// One aside at a time: the standard error is the whole process's.
std::mutex asideMutex;

constexpr char replacement = '?';

bool isPrintable(char32_t character) {
    return character >= ' ' && character != 0x7f && (character < 0x80 || character >= 0xa0);
}

/// A line that a terminal shows as it is: names and reasons often quote a damaged file, so every
/// byte that is not part of a printable UTF-8 character becomes a question mark. A character cut
/// off at the end of the line goes.
std::string printable(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const char* start = at;
        try {
            const char32_t character = utf8::next(at, end);
            if (character == '\n' || character == '\r' || character == '\t')
                line += ' ';
            else if (isPrintable(character))
                line.append(start, at);
            else
                line += replacement;
        } catch (const utf8::not_enough_room&) {
            if (text.size() + 1 >= longestLine)
                break;
            line += replacement;
            at = start + 1;
        } catch (const utf8::exception&) {
            line += replacement;
            at = start + 1;
        }
    }
    return line;
}

[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, va_list arguments) {
    std::array<char, longestLine> buffer{};
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return buffer.data();
}

void writeLine(LogLevel level, std::string_view text) {
    const std::string line = printable(text);
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else if (logDescriptor == STDERR_FILENO)
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<std::size_t>(level)], line.c_str());
    else
        dprintf(logDescriptor, "%s%s\n", prefixes[static_cast<std::size_t>(level)], line.c_str());
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, va_list arguments) {
    writeLine(level, formatted(format, arguments));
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

std::string setStandardErrorAside(const std::function<void()>& work) {
    const std::lock_guard aside(asideMutex);
    // A file rather than a pipe, which would block a writer that filled it.
    const int file = system::anonymousFile("standard error");
    const int usual = dup(STDERR_FILENO);
    if (file < 0 || usual < 0) {
        for (const int descriptor : {file, usual})
            if (descriptor >= 0)
                close(descriptor);
        work();
        return {};
    }
    {
        // The log goes on meanwhile, to where the standard error went before.
        const std::lock_guard lock(sinkMutex);
        std::fflush(stderr);
        dup2(file, STDERR_FILENO);
        logDescriptor = usual;
    }
    work();
    {
        const std::lock_guard lock(sinkMutex);
        std::fflush(stderr);
        dup2(usual, STDERR_FILENO);
        logDescriptor = STDERR_FILENO;
    }
    close(usual);

    std::string text(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
    const ssize_t read = pread(file, text.data(), text.size(), 0);
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    close(file);
    return text;
}

RepeatedLines::~RepeatedLines() {
    for (auto& [subject, run] : runs)
        end(run);
}

void RepeatedLines::write(const std::string& subject, const char* format, ...) {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex);
    Run& run = runs[subject];
    if (run.lines > 0 && pause != endless && now - run.last > pause)
        end(run);
    run.last = now;
    if (run.lines++ > 0)
        return;
    va_list arguments;
    va_start(arguments, format);
    run.first = formatted(format, arguments);
    va_end(arguments);
    writeLine(level, run.first);
}

void RepeatedLines::over(const std::string& subject) {
    const std::lock_guard lock(mutex);
    if (const auto found = runs.find(subject); found != runs.end()) {
        end(found->second);
        runs.erase(found);
    }
}

void RepeatedLines::end(Run& run) const {
    if (run.lines > 1)
        writeLine(level, run.first + " (" + std::to_string(run.lines) + " times in all)");
    run.lines = 0;
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

} // namespace engine
