#include "engine/desktop/SdlSoundDevice.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 512; // 12 ms: a shot is heard in the frame in which it is seen.
constexpr int forEver = -1;

/// Several shots often sound together, and their sum must not clip.
constexpr float headroom = 0.7f;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * headroom * MIX_MAX_VOLUME);
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

/// The decoder's own lines begin so. Another thread may write meanwhile, such as the host.
bool isTheDecoders(std::string_view line) {
    return line.empty() || line.starts_with('[') || line.starts_with("Note: ") ||
           line.starts_with("Warning: ");
}

/// What the decoder wrote of its first complaint, without its labels.
std::string firstComplaint(std::string_view line) {
    if (line.starts_with('['))
        line.remove_prefix(std::min(line.size(), line.find("] ") + 2));
    for (const std::string_view label : {"Note: ", "Warning: ", "error: "})
        if (line.starts_with(label))
            line.remove_prefix(label.size());
    return std::string(line);
}

/// Runs a decoding, and gives the decoder's first complaint, if it had any: the decoder goes over
/// damage, and only its own lines on the standard error say so. Those stay out of the log; what
/// others wrote there meanwhile goes on to it.
std::optional<std::string> complaintOf(const std::function<void()>& decoding) {
    const std::string chatter = setStandardErrorAside(decoding);
    std::optional<std::string> complaint;
    std::string others;
    for (std::size_t start = 0; start < chatter.size();) {
        const std::size_t end = std::min(chatter.find('\n', start), chatter.size());
        const std::string_view line = std::string_view(chatter).substr(start, end - start);
        if (!isTheDecoders(line))
            others.append(line).push_back('\n');
        else if (!complaint)
            complaint = firstComplaint(line);
        start = end + 1;
    }
    std::fputs(others.c_str(), stderr);
    return complaint;
}

/// Decodes a whole file, which also tells whether it is damaged.
Owned<Mix_Chunk, Mix_FreeChunk> decodeWhole(const std::string& path) {
    Owned<Mix_Chunk, Mix_FreeChunk> decoded;
    const std::optional<std::string> complaint =
        complaintOf([&] { decoded.reset(Mix_LoadWAV(path.c_str())); });
    if (!decoded)
        throw AssetError(Mix_GetError());
    if (complaint)
        throw AssetError("damaged: " + *complaint);
    return decoded;
}

/// Decodes a piece a little at a time, letting go of each part as soon as it is heard, which tells
/// whether it is damaged without holding the whole of a long piece at once.
void hearThrough(const std::string& path) {
    std::string failure;
    const std::optional<std::string> complaint = complaintOf([&] {
        const Owned<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
        if (!decoder || mpg123_open(decoder.get(), path.c_str()) != MPG123_OK) {
            failure = decoder ? mpg123_strerror(decoder.get()) : "no decoder";
            return;
        }
        std::array<unsigned char, 1 << 16> part{}; // A third of a second.
        std::size_t heard = 0;
        int result = MPG123_OK;
        for (std::size_t bytes = 0; result == MPG123_OK || result == MPG123_NEW_FORMAT;
             heard += bytes)
            result = mpg123_read(decoder.get(), part.data(), part.size(), &bytes);
        if (result != MPG123_DONE)
            failure = mpg123_strerror(decoder.get());
        else if (heard == 0)
            failure = "there is no sound in it";
    });
    if (!failure.empty())
        throw AssetError(failure);
    if (complaint)
        throw AssetError("damaged: " + *complaint);
}

} // namespace

void SdlSoundDevice::open() {
    isOpen = Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0;
    if (!isOpen) {
        log("playing without sound: %s", Mix_GetError());
        return;
    }
    // Readies the decoder here, once, rather than in the first of two decodings at once.
    Mix_Init(MIX_INIT_MP3);
    Mix_SetPostMix(mixEffects, this);
    decoder.emplace(1);
}

SdlSoundDevice::~SdlSoundDevice() {
    decoder.reset();
    music.stream = nullptr;
    if (isOpen) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Effects

void SdlSoundDevice::decode(Decoding& decoding, const std::string& path, bool inBackground) {
    std::call_once(decoding.once, [&] {
        try {
            const Owned<Mix_Chunk, Mix_FreeChunk> chunk = decodeWhole(path);
            const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
            const std::size_t count = chunk->alen / sizeof(Sint16) / stereo * stereo;
            bool mono = true;
            for (std::size_t sample = 0; mono && sample < count; sample += stereo)
                mono = samples[sample] == samples[sample + 1];
            auto effect = std::make_shared<Effect>();
            effect->channels = mono ? 1 : stereo;
            effect->samples.reserve(count / static_cast<std::size_t>(effect->channels));
            for (std::size_t sample = 0; sample < count; sample += mono ? stereo : 1)
                effect->samples.push_back(samples[sample]);
            decoding.effect = std::move(effect);
        } catch (const AssetError& error) {
            decoding.failure = error.what();
            if (inBackground) {
                warn("%s: %s", fileName(path).c_str(), error.what());
                decoding.failureLogged = true;
            }
        }
    });
}

void SdlSoundDevice::preload(const std::string& path) {
    if (!isOpen)
        return;
    std::shared_ptr<Decoding>& decoding = effects[path];
    if (decoding)
        return;
    decoding = std::make_shared<Decoding>();
    decoder->post([decoding, path] { decode(*decoding, path, true); });
}

/// Null for an effect whose failure has been logged.
const SdlSoundDevice::Effect* SdlSoundDevice::effect(const std::string& path) {
    std::shared_ptr<Decoding>& decoding = effects[path];
    if (!decoding)
        decoding = std::make_shared<Decoding>();
    decode(*decoding, path, false);
    if (!decoding->effect && !decoding->failureLogged)
        throw AssetError(decoding->failure);
    return decoding->effect.get();
}

void SdlSoundDevice::playEffect(SoundId id, const std::string& path, float volume) {
    if (!effect(path))
        return;
    std::shared_ptr<const Effect> samples = effects.find(path)->second->effect;
    const std::lock_guard lock(voicesMutex);
    // The first free channel; with every channel busy, the oldest sound gives way.
    auto voice = std::ranges::find_if(voices, [](const Voice& each) { return !each.effect; });
    if (voice == voices.end())
        voice = std::ranges::min_element(voices, {}, &Voice::id);
    *voice = {id, samples->frames() > 0 ? std::move(samples) : nullptr, 0, mixerVolume(volume),
              false};
}

void SdlSoundDevice::mixEffects(void* device, Uint8* stream, int bytes) {
    static_cast<SdlSoundDevice*>(device)->mix(reinterpret_cast<Sint16*>(stream),
                                              static_cast<std::size_t>(bytes) / sizeof(Sint16) /
                                                  stereo);
}

/// Each channel in turn, as the mixer adds its own: with its volume and its limits, so that a
/// mono effect is heard as it would be from both channels.
void SdlSoundDevice::mix(Sint16* stream, std::size_t frames) {
    constexpr std::size_t spreadFrames = 256;
    std::array<Sint16, stereo * spreadFrames> spread{};
    const std::lock_guard lock(voicesMutex);
    for (Voice& voice : voices) {
        if (!voice.effect || voice.paused)
            continue;
        const Effect& effect = *voice.effect;
        for (std::size_t done = 0; done < frames && voice.frame < effect.frames();) {
            const std::size_t count =
                std::min({frames - done, effect.frames() - voice.frame, spreadFrames});
            const Sint16* from = spread.data();
            if (effect.channels == stereo)
                from = &effect.samples[stereo * voice.frame];
            else
                for (std::size_t frame = 0; frame < count; ++frame)
                    spread[stereo * frame] = spread[stereo * frame + 1] =
                        effect.samples[voice.frame + frame];
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(stream + stereo * done),
                               reinterpret_cast<const Uint8*>(from), AUDIO_S16SYS,
                               static_cast<Uint32>(count * stereo * sizeof(Sint16)), voice.volume);
            done += count;
            voice.frame += count;
        }
        if (voice.frame >= effect.frames())
            voice.effect = nullptr;
    }
}

int SdlSoundDevice::channelOf(SoundId id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    const bool playing = isOpen && id != noSound && found != voices.end();
    return playing ? static_cast<int>(found - voices.begin()) : -1;
}

// Music

void SdlSoundDevice::playMusic(SoundId id, const std::string& path, float volume) {
    std::unique_lock lock(musicMutex);
    music = {id, path, mixerVolume(volume), false, nullptr};
    const auto checked = checkedMusic.find(path);
    if (checked == checkedMusic.end()) {
        checkedMusic.emplace(path, std::nullopt);
        lock.unlock();
        decoder->post([this, path] { checkMusic(path); });
    } else if (checked->second && checked->second->empty()) {
        startMusic();
        if (!music.stream)
            throw AssetError(Mix_GetError());
    }
}

void SdlSoundDevice::checkMusic(const std::string& path) {
    std::string failure;
    try {
        hearThrough(path);
    } catch (const AssetError& error) {
        failure = error.what();
        warn("%s: %s", fileName(path).c_str(), error.what());
    }
    const std::lock_guard lock(musicMutex);
    checkedMusic[path] = failure;
    if (failure.empty() && music.path == path && !music.stream) {
        startMusic();
        if (!music.stream)
            warn("%s: %s", fileName(path).c_str(), Mix_GetError());
    }
}

void SdlSoundDevice::startMusic() {
    music.stream.reset(Mix_LoadMUS(music.path.c_str()));
    Mix_VolumeMusic(music.volume);
    if (music.stream && Mix_PlayMusic(music.stream.get(), forEver) != 0)
        music.stream = nullptr;
    if (music.stream && music.paused)
        Mix_PauseMusic();
}

// Both

void SdlSoundDevice::play(SoundId id, const std::string& path, bool loop, float volume) {
    if (!isOpen)
        return;
    if (loop)
        playMusic(id, path, volume);
    else
        playEffect(id, path, volume);
}

void SdlSoundDevice::stop(SoundId id) {
    if (!isOpen || id == noSound)
        return;
    {
        const std::lock_guard lock(musicMutex);
        if (id == music.id) {
            music = {};
            return;
        }
    }
    const std::lock_guard lock(voicesMutex);
    if (const int channel = channelOf(id); channel >= 0)
        voices[channel].effect = nullptr;
}

void SdlSoundDevice::setVolume(SoundId id, float volume) {
    if (!isOpen || id == noSound)
        return;
    {
        const std::lock_guard lock(musicMutex);
        if (id == music.id) {
            music.volume = mixerVolume(volume);
            if (music.stream)
                Mix_VolumeMusic(music.volume);
            return;
        }
    }
    const std::lock_guard lock(voicesMutex);
    if (const int channel = channelOf(id); channel >= 0)
        voices[channel].volume = mixerVolume(volume);
}

void SdlSoundDevice::pauseAll() {
    if (!isOpen)
        return;
    {
        const std::lock_guard lock(voicesMutex);
        for (Voice& voice : voices)
            if (voice.effect)
                voice.paused = true;
    }
    const std::lock_guard lock(musicMutex);
    music.paused = true;
    Mix_PauseMusic();
}

void SdlSoundDevice::resumeAll() {
    if (!isOpen)
        return;
    {
        const std::lock_guard lock(voicesMutex);
        for (Voice& voice : voices)
            if (voice.effect)
                voice.paused = false;
    }
    const std::lock_guard lock(musicMutex);
    music.paused = false;
    Mix_ResumeMusic();
}

void SdlSoundDevice::stopAll() {
    if (!isOpen)
        return;
    {
        const std::lock_guard lock(musicMutex);
        music = {};
    }
    const std::lock_guard lock(voicesMutex);
    for (Voice& voice : voices)
        voice.effect = nullptr;
}

} // namespace engine
