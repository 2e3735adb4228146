#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/StringMap.h"
#include "engine/desktop/Window.h"
#include "engine/scheduler/WorkerPool.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Twice what all the game's effects take together once decoded. An effect whose decoding would
/// take the effects in memory past it is refused, and silent.
inline constexpr std::size_t decodedEffectBudget = std::size_t{32} << 20;

/// Mixes effects on a fixed set of channels, and streams one looping piece beside them.
/// On a machine without a sound device it does nothing.
///
/// The device opens on a thread of its own, which also loads the mixer: that library, with the
/// libraries of every format that it can read, would otherwise load with the game, before its
/// window can open. Decoding is done on that thread too: a preloaded effect is decoded there, and a
/// piece is heard through there before it first plays, as the decoder tells of damage only as it
/// meets it. An effect that is played before its turn is decoded at once, or waited for; a piece
/// starts once it has been heard through. What a decoding there finds wrong is logged there, and
/// that sound is silent. Only what plays an effect, or changes what plays, waits for the device to
/// open.
class SdlSoundDevice : public SoundDevice {
public:
    SdlSoundDevice() = default;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;
    ~SdlSoundDevice() override;

    enum class Opening {
        Now,
        /// Its thread waits for `startOpening`, or for something that must be heard: the window
        /// and the first frame go first.
        WhenAsked,
    };

    /// A piece rises from silence over its first 10 ms, as an effect does over its attack, rather
    /// than starting at its first sample's full level, which ticks.
    static constexpr std::size_t musicRiseFrames = 441;

    void open(Opening when = Opening::Now);
    /// Once the device may open, if it waits. The game thread's, as are the others.
    void startOpening();

    void preload(const std::string& path) override;
    void play(SoundId id, const std::string& path, bool loop, float volume) override;
    void stop(SoundId id) override;
    void setVolume(SoundId id, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    void stopAll() override;

private:
    static constexpr int channelCount = 32;

    static void freeMusic(Mix_Music* stream);

    /// An effect's samples. An effect whose left and right are the same keeps them once.
    struct Effect {
        std::vector<Sint16> samples;
        int channels = 0;
        std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    };

    /// An effect that is decoded once, by whoever needs it first; anyone else waits for that.
    struct Decoding {
        std::once_flag once;
        std::shared_ptr<const Effect> effect; ///< Null when it failed.
        std::string failure;
        bool failureLogged = false;
    };

    /// What a channel plays, and how far it has come.
    struct Voice {
        SoundId id = noSound;
        std::shared_ptr<const Effect> effect; ///< Null once it has ended.
        std::size_t frame = 0;
        int volume = 0;
        bool paused = false;
    };

    /// The piece that plays, or waits to be heard through.
    struct Music {
        SoundId id = noSound;
        std::string path;
        int volume = 0;
        bool paused = false;
        Owned<Mix_Music, freeMusic> stream; ///< Null while it waits.
    };

    /// Opens the device, unless its thread is opening it already, and then tells whether it is
    /// open. False before `open`. Any thread.
    bool opened();
    /// The same for the game thread, which first lets a device that waits open.
    bool needed();
    /// On the device's thread, once it may open.
    void inBackground(std::function<void()> work);
    void decode(Decoding& decoding, const std::string& path, bool inBackground);
    /// Throws `AssetError` when the effects kept and `bytes` more would be over the budget.
    void checkBudget(std::size_t bytes) const;
    const Effect* effect(const std::string& path);
    void playEffect(SoundId id, const std::string& path, float volume);
    void playMusic(SoundId id, const std::string& path, float volume);
    /// Heard through, in the background.
    void checkMusic(const std::string& path);
    /// Needs `musicMutex`.
    void startMusic();
    /// Negative when no channel has that sound.
    int channelOf(SoundId id) const;

    /// Adds the effects to what the mixer has made of the music. On the sound card's thread.
    static void mixEffects(void* device, Uint8* stream, int bytes);
    void mix(Sint16* stream, std::size_t frames);
    /// What the mixer has made of the music alone, in the frames of a piece's rise.
    void riseMusic(Sint16* stream, std::size_t frames);

    std::once_flag opening;
    /// Whether `open` has been called. Its thread asks this rather than `decoder`, which the game
    /// thread lets go while that thread still finishes its work.
    bool begun = false;
    bool isOpen = false; ///< Once it has been opened.
    /// The game thread's: what the device's thread is to do once the device may open.
    std::optional<std::vector<std::function<void()>>> held;
    StringMap<std::shared_ptr<Decoding>> effects; ///< The game thread's.
    /// The bytes of the effects decoded and kept. Any thread.
    std::atomic<std::size_t> effectBytes = 0;

    std::mutex voicesMutex;
    std::array<Voice, channelCount> voices;

    std::mutex musicMutex;
    Music music;
    /// Empty while a piece is heard through; then what was wrong with it, if anything.
    std::unordered_map<std::string, std::optional<std::string>> checkedMusic;
    /// Set as a piece is started; the sound card's thread then lets it rise from its first sound.
    std::atomic<bool> musicStarting = false;
    std::size_t musicRisen = musicRiseFrames; ///< The sound card's thread's.
    bool musicAwaited = false;                ///< The same: the rise waits for the first sound.

    /// Ends first, so that no decoding outlives the mixer.
    std::optional<WorkerPool> decoder;
};

} // namespace engine
