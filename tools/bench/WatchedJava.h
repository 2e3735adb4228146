#pragma once

#include "tests/support/engine/ChildProcess.h"

#include <SDL_events.h>

#include <optional>

namespace bench {

/// A Java VM with the options of `scripts/play` and a real window, which waits after every frame
/// for the benchmark's answer.
class WatchedJava {
public:
    /// A bare Java VM, or one in the environment that `scripts/play` gives the game's.
    enum class Launch { Bare, AsTheGame };

    /// Returns when the first frame has been shown.
    explicit WatchedJava(const std::vector<std::string>& arguments, Launch launch = Launch::Bare);
    WatchedJava(const WatchedJava&) = delete;
    WatchedJava& operator=(const WatchedJava&) = delete;
    ~WatchedJava();

    /// Gives it the event, if there is one, and returns when the next frame has been shown.
    void showFrame(const SDL_Event& input = {});
    /// Gives it the event for the frame after the one that it is on, so that, once it has shown
    /// that one, it goes on at once: waiting there would time how soon the benchmark is given the
    /// processor, not the game.
    void giveAhead(const SDL_Event& input);
    /// Returns when the next frame has been shown.
    void awaitFrame();
    /// When the last frame was shown, in milliseconds of the wall clock, as the process saw it: the
    /// benchmark learns of it only when it is next given the processor.
    double lastShown() const { return shownAt; }

    double peakMebibytes() const;
    /// The processor time of all its threads.
    clockid_t processorClock() const;

private:
    int line = -1;
    double shownAt = 0;
    std::optional<support::ChildProcess> process;
};

} // namespace bench
