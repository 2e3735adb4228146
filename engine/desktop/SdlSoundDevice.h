#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/StringMap.h"
#include "engine/desktop/Window.h"

#include <SDL_mixer.h>

#include <array>
#include <unordered_set>

namespace engine {

/// Mixes effects on a fixed set of channels, and streams one looping piece beside them.
/// On a machine without a sound device it does nothing.
class SdlSoundDevice : public SoundDevice {
public:
    SdlSoundDevice() = default;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
    ~SdlSoundDevice() override;

    void open();

    void preload(const std::string& path) override;
    void play(SoundId id, const std::string& path, bool loop, float volume) override;
    void stop(SoundId id) override;
    void setVolume(SoundId id, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

private:
    static constexpr int channelCount = 32;

    Mix_Chunk* effect(const std::string& path);
    void playEffect(SoundId id, const std::string& path, float volume);
    void playMusic(SoundId id, const std::string& path, float volume);
    /// Negative when no channel has that sound.
    int channelOf(SoundId id) const;

    bool isOpen = false;
    StringMap<Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<SoundId, channelCount> channelSounds{};
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::unordered_set<std::string> checkedMusic; ///< Whole.
    SoundId musicId = noSound;
};

} // namespace engine
