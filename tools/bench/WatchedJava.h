#pragma once

#include "tests/support/engine/ChildProcess.h"

#include <SDL_events.h>

#include <optional>

namespace bench {

/// A Java VM with the options of `scripts/play` and a real window, which waits after every frame
/// for the benchmark's answer.
class WatchedJava {
public:
    /// Returns when the first frame has been shown.
    explicit WatchedJava(const std::vector<std::string>& arguments);
    WatchedJava(const WatchedJava&) = delete;
    WatchedJava& operator=(const WatchedJava&) = delete;
    ~WatchedJava();

    /// Gives it the event, if there is one, and returns when the next frame has been shown.
    void showFrame(const SDL_Event& input = {});

    double peakMebibytes() const;
    /// The processor time of all its threads.
    clockid_t processorClock() const;

private:
    void awaitFrame();

    int line = -1;
    std::optional<support::ChildProcess> process;
};

} // namespace bench
