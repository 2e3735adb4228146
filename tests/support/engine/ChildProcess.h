#pragma once

#include "tests/support/engine/TemporaryFolder.h"

#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

namespace support {

/// Another program, which is killed if it still runs when this object goes.
class ChildProcess {
public:
    /// The first word is looked up on the path. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> words, int standardInput = STDIN_FILENO);
    ~ChildProcess() { kill(); }

    pid_t id() const { return running; }
    /// All that it has printed so far, errors included.
    std::string output() const { return folder.read("output"); }

    /// Waits for its end. Negative when a signal ended it.
    int exitStatus();
    /// The same, unless it is still running after `limit`.
    std::optional<int> exitStatusWithin(std::chrono::milliseconds limit);
    void kill();

private:
    TemporaryFolder folder;
    pid_t running = 0;
};

} // namespace support
