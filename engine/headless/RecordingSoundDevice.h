#pragma once

#include "engine/audio/SoundDevice.h"

#include <string_view>
#include <vector>

namespace engine {

/// Writes down what would have been heard. Nothing ends by itself.
class RecordingSoundDevice : public SoundDevice {
public:
    struct Sound {
        SoundId id;
        std::string name; ///< Without folder or extension.
        bool loop;
        float volume;
        bool paused = false;
        bool stopped = false;
    };

    void preload(const std::string& path) override;
    void play(SoundId id, const std::string& path, bool loop, float volume) override;
    void stop(SoundId id) override;
    void setVolume(SoundId id, float volume) override;
    void pauseAll() override { setAllPaused(true); }
    void resumeAll() override { setAllPaused(false); }
    void stopAll() override;

    /// How many played sounds have a name that begins so.
    int count(std::string_view prefix) const;
    /// Forgets the record, but for the loops that still play.
    void clear();

    std::vector<Sound> played;
    std::vector<std::string> preloaded;
    bool allPaused = false; ///< A pause-all has had no resume-all yet.

private:
    void setAllPaused(bool paused);
    Sound* find(SoundId id);
};

} // namespace engine
