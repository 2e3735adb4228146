#include "tests/support/engine/LogCapture.h"

#include "engine/core/Log.h"

#include <utility>

namespace support {

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex);
        (level == engine::LogLevel::Warning ? warnings : debugLines).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(nullptr);
}

std::vector<std::string> LogCapture::takeWarnings() {
    const std::lock_guard lock(mutex);
    return std::exchange(warnings, {});
}

std::vector<std::string> LogCapture::takeDebugLines() {
    const std::lock_guard lock(mutex);
    return std::exchange(debugLines, {});
}

} // namespace support
