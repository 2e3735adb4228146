#pragma once

#include <string>

namespace engine {

/// Names one playing sound.
using SoundId = int;
constexpr SoundId noSound = -1;

/// The back end's way of making sound. An id whose sound has ended is ignored.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // A looping sound is streamed; any other is decoded once and kept. Both throw `AssetError`,
    // unless the back end finds the fault in the background: it then logs it, and the sound is
    // silent.
    virtual void preload(const std::string& path) = 0;
    virtual void play(SoundId id, const std::string& path, bool loop, float volume) = 0;

    virtual void stop(SoundId id) = 0;
    virtual void setVolume(SoundId id, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void stopAll() = 0;
};

} // namespace engine
