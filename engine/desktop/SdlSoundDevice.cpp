#include "engine/desktop/SdlSoundDevice.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 512; // 12 ms: a shot is heard in the frame in which it is seen.
constexpr int allChannels = -1;
constexpr int forEver = -1;

/// Several shots often sound together, and their sum must not clip.
constexpr float headroom = 0.7f;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * headroom * MIX_MAX_VOLUME);
}

/// What the decoder wrote of its first complaint, without its labels.
std::string firstComplaint(std::string_view chatter) {
    std::string_view line = chatter.substr(0, chatter.find('\n'));
    if (line.starts_with('['))
        line.remove_prefix(std::min(line.size(), line.find("] ") + 2));
    for (const std::string_view label : {"Note: ", "Warning: ", "error: "})
        if (line.starts_with(label))
            line.remove_prefix(label.size());
    return std::string(line);
}

/// Decodes a whole file, which also tells whether it is damaged: the decoder goes over damage,
/// and only its own lines on the standard error say so. Those stay out of the log.
Owned<Mix_Chunk, Mix_FreeChunk> decodeWhole(const std::string& path) {
    Owned<Mix_Chunk, Mix_FreeChunk> decoded;
    const std::string chatter =
        setStandardErrorAside([&] { decoded.reset(Mix_LoadWAV(path.c_str())); });
    if (!decoded)
        throw AssetError(Mix_GetError());
    if (!chatter.empty())
        throw AssetError("damaged: " + firstComplaint(chatter));
    return decoded;
}

} // namespace

void SdlSoundDevice::open() {
    isOpen = Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0;
    if (!isOpen) {
        log("playing without sound: %s", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(channelCount);
    channelSounds.fill(noSound);
}

SdlSoundDevice::~SdlSoundDevice() {
    music = nullptr;
    effects.clear();
    if (isOpen)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::preload(const std::string& path) {
    if (isOpen)
        effect(path);
}

void SdlSoundDevice::play(SoundId id, const std::string& path, bool loop, float volume) {
    if (!isOpen)
        return;
    if (loop)
        playMusic(id, path, volume);
    else
        playEffect(id, path, volume);
}

Mix_Chunk* SdlSoundDevice::effect(const std::string& path) {
    auto& decoded = effects[path];
    if (!decoded)
        decoded = decodeWhole(path);
    return decoded.get();
}

void SdlSoundDevice::playEffect(SoundId id, const std::string& path, float volume) {
    Mix_Chunk* samples = effect(path);
    // With every channel busy, the oldest sound gives way.
    int channel = Mix_GroupAvailable(allChannels);
    if (channel < 0)
        channel = static_cast<int>(std::ranges::min_element(channelSounds) - channelSounds.begin());
    channelSounds[channel] = id;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, samples, 0);
}

void SdlSoundDevice::playMusic(SoundId id, const std::string& path, float volume) {
    // Music is decoded as it plays, where damage would reach the log; so each piece is heard
    // through once before it is first played.
    if (!checkedMusic.contains(path)) {
        decodeWhole(path);
        checkedMusic.insert(path);
    }
    music.reset(Mix_LoadMUS(path.c_str()));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!music || Mix_PlayMusic(music.get(), forEver) != 0)
        throw AssetError(Mix_GetError());
    musicId = id;
}

int SdlSoundDevice::channelOf(SoundId id) const {
    const auto found = std::ranges::find(channelSounds, id);
    const bool playing = isOpen && id != noSound && found != channelSounds.end();
    return playing ? static_cast<int>(found - channelSounds.begin()) : -1;
}

void SdlSoundDevice::stop(SoundId id) {
    if (music && id == musicId)
        music = nullptr;
    else if (const int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlSoundDevice::setVolume(SoundId id, float volume) {
    if (music && id == musicId)
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const int channel = channelOf(id); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void SdlSoundDevice::pauseAll() {
    if (!isOpen)
        return;
    Mix_Pause(allChannels);
    Mix_PauseMusic();
}

void SdlSoundDevice::resumeAll() {
    if (!isOpen)
        return;
    Mix_Resume(allChannels);
    Mix_ResumeMusic();
}

void SdlSoundDevice::stopAll() {
    music = nullptr;
    if (isOpen)
        Mix_HaltChannel(allChannels);
}

} // namespace engine
