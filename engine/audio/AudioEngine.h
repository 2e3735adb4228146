#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/StringMap.h"

#include <atomic>

namespace engine {

class Files;

/// Plays sound files from the search paths. A missing or malformed one is logged once, and silent.
class AudioEngine {
public:
    AudioEngine(const Files& searchPaths, SoundDevice& output);

    void preload(std::string_view file);
    /// `volume` runs from 0 to 1. Gives `noSound` when the file cannot be played.
    SoundId play(std::string_view file, bool loop, float volume);
    void stop(SoundId id) { device.stop(id); }
    void setVolume(SoundId id, float volume) { device.setVolume(id, volume); }

    /// Holds the sounds now playing; one started afterwards plays.
    void pauseAll() { device.pauseAll(); }
    void resumeAll() { device.resumeAll(); }

    /// Stops every sound.
    void end() { device.stopAll(); }

private:
    template <class Use>
    bool withFile(std::string_view file, Use use);

    const Files& files;
    SoundDevice& device;
    StringMap<std::string> paths; ///< Empty for a file that has failed.
    SoundId nextId = 0;
};

/// The platform's second, simpler music player. The game gives it nothing to play, so its pause
/// is all the state it has, and touches no sound of the audio engine. Any thread.
class SimpleMusicPlayer {
public:
    void pauseBackgroundMusic() { paused = true; }
    void resumeBackgroundMusic() { paused = false; }
    bool isPaused() const { return paused; }

private:
    std::atomic<bool> paused = false;
};

} // namespace engine
