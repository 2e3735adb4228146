/*
 * Keeps a clock for the current animation and a line of followers, each due at a time on its
 * predecessor's clock. Advancing hands over to followers that are due, but the current animation
 * is posed only by a separate apply. Animations are held by pointer and must outlive their use
 * here.
 */
#include "engine/skeleton/Track.h"

#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounding never costs a step: what is due after 0.5 s happens on step 30.
constexpr double slack = 1e-5;
// Reserved at once, so that queueing during play allocates nothing.
constexpr std::size_t usualQueueLength = 4;

} // namespace

Track::Track() {
    queued.reserve(usualQueueLength);
}

void Track::play(const Animation& animation, bool loop) {
    clear();
    current = {&animation, loop};
}

void Track::queue(const Animation& animation, bool loop, float delay) {
    if (!current.animation || (delay <= 0 && !isPlaying())) {
        play(animation, loop);
        return;
    }
    const Entry& before = queued.empty() ? current : queued.back();
    // A queued entry has not started, so its clock counts from 0.
    const double played = queued.empty() ? time : 0;
    const double duration = before.animation->duration;

    // A loop gives way at its next end: duration 2 with 4.5 played gives (2 + 1) * 2 = 6.
    double startsAt = duration;
    if (delay > 0)
        startsAt = played + delay;
    else if (before.loop)
        startsAt = duration > 0 ? (std::floor(played / duration) + 1) * duration : played;
    queued.push_back({&animation, loop, startsAt});
}

void Track::clear() {
    current = {};
    time = 0;
    queued.clear();
}

void Track::advance(float seconds, Pose& pose) {
    time += seconds;
    // One long step can pass several entries: time 1.25 against a start at 1 carries 0.25 into the
    // next clock.
    while (!queued.empty() && time + slack >= queued.front().startsAt) {
        const double overshoot = std::max(time - queued.front().startsAt, 0.0);
        time = queued.front().startsAt;
        apply(pose);
        current = queued.front();
        queued.erase(queued.begin());
        time = overshoot;
    }
}

void Track::apply(Pose& pose) const {
    if (!current.animation)
        return;
    const double duration = current.animation->duration;
    // A loop within slack of its end already shows its start.
    const double now = time + slack;
    const double position =
        current.loop && duration > 0 ? std::fmod(now, duration) : std::min(now, duration);
    current.animation->apply(static_cast<float>(position), pose);
}

bool Track::isPlaying() const {
    return current.animation &&
           (current.loop || !queued.empty() || time + slack < current.animation->duration);
}

} // namespace engine
