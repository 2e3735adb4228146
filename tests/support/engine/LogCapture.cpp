#include "tests/support/engine/LogCapture.h"

#include "engine/core/Log.h"

#include <utility>

namespace support {

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex);
        switch (level) {
        case engine::LogLevel::Debug:
            debugLines.emplace_back(line);
            break;
        case engine::LogLevel::Warning:
            warnings.emplace_back(line);
            break;
        case engine::LogLevel::Error:
            errors.emplace_back(line);
            break;
        }
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(nullptr);
}

std::vector<std::string> LogCapture::takeErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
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
