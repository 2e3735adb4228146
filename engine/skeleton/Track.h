#pragma once

#include <vector>

namespace engine {

struct Animation;
struct Pose;

/// Plays one animation at a time, and knows which are to follow it.
class Track {
public:
    Track();

    /// Replaces the current animation and the queue.
    void play(const Animation& animation, bool loop);
    /// Follows the last animation given: after `delay` seconds of it or, without a delay, when it
    /// (or its current loop) ends.
    void queue(const Animation& animation, bool loop, float delay);
    void clear();

    /// An animation that gives way to a queued one leaves its last values in `pose`.
    void advance(float seconds, Pose& pose);
    void apply(Pose& pose) const;

    const Animation* animation() const { return current.animation; }
    /// False once time passing can change nothing.
    bool isPlaying() const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        double startsAt = 0; ///< On the clock of the entry before it.
    };

    Entry current;
    double time = 0;
    std::vector<Entry> queued;
};

} // namespace engine
