#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace support {

/// Takes the engine's log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // These return the lines logged since they were last asked.
    std::vector<std::string> takeErrors();
    std::vector<std::string> takeWarnings();
    std::vector<std::string> takeDebugLines();

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> debugLines;
};

} // namespace support
