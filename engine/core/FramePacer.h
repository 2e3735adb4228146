#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

/// Turns real time into fixed steps.
class FramePacer {
public:
    using Time = std::chrono::nanoseconds;

    /// A late frame catches up by this many steps at most. The rest of a stall is dropped, so that
    /// it cannot kill the player.
    static constexpr int mostStepsPerFrame = 5;

    FramePacer(Time now, double stepSeconds)
        : step(std::chrono::round<Time>(std::chrono::duration<double>(stepSeconds))), next(now) {}

    /// The steps that have come due since the last call.
    int takeSteps(Time now) {
        const auto due = now < next ? 0 : (now - next) / step + 1;
        next += due * step;
        return static_cast<int>(std::min<Time::rep>(due, mostStepsPerFrame));
    }

    Time untilNextStep(Time now) const { return next - now; }

private:
    Time step;
    Time next;
};

} // namespace engine
