#include "engine/desktop/SdlSoundDevice.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <dlfcn.h>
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

/// The functions of the mixer's library that the device calls, each as its member of `Mixer` and
/// its name in the library.
// clang-format off
#define MIXER_FUNCTIONS(function) \
    function(openAudio, Mix_OpenAudio) \
    function(init, Mix_Init) \
    function(setPostMix, Mix_SetPostMix) \
    function(closeAudio, Mix_CloseAudio) \
    function(quit, Mix_Quit) \
    function(loadWav, Mix_LoadWAV_RW) \
    function(freeChunk, Mix_FreeChunk) \
    function(loadMusic, Mix_LoadMUS) \
    function(freeMusic, Mix_FreeMusic) \
    function(volumeMusic, Mix_VolumeMusic) \
    function(playMusic, Mix_PlayMusic) \
    function(pauseMusic, Mix_PauseMusic) \
    function(resumeMusic, Mix_ResumeMusic)
// clang-format on

/// The mixer's library, which is loaded when it is first needed.
struct Mixer {
#define MIXER_MEMBER(member, name) decltype(&name) member = nullptr;
    MIXER_FUNCTIONS(MIXER_MEMBER)
#undef MIXER_MEMBER
    std::string failure; ///< Why it could not be loaded, if it could not.
};

Mixer loadMixer() {
    Mixer mixer;
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    const auto find = [&](auto& function, const char* name) {
        if (library && mixer.failure.empty())
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (const char* error = function ? nullptr : dlerror(); error && mixer.failure.empty())
            mixer.failure = error;
    };
#define MIXER_FIND(member, name) find(mixer.member, #name);
    MIXER_FUNCTIONS(MIXER_FIND)
#undef MIXER_FIND
    return mixer;
}

#undef MIXER_FUNCTIONS

/// Loaded, or why not: once for the process, by whichever device first opens.
const Mixer& mixer() {
    static const Mixer loaded = loadMixer();
    return loaded;
}

void freeChunk(Mix_Chunk* chunk) {
    mixer().freeChunk(chunk);
}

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
Owned<Mix_Chunk, freeChunk> decodeWhole(const std::string& path) {
    Owned<Mix_Chunk, freeChunk> decoded;
    const std::optional<std::string> complaint =
        complaintOf([&] { decoded.reset(mixer().loadWav(SDL_RWFromFile(path.c_str(), "rb"), 1)); });
    if (!decoded)
        throw AssetError(Mix_GetError());
    if (complaint)
        throw AssetError("damaged: " + *complaint);
    return decoded;
}

/// What decoding an MP3 to the sound card's samples takes, as far as its first frames tell: the
/// frames that its header counts, or that its size makes at its bit rate. Zero when it tells
/// nothing, such as for a file of another kind.
std::size_t bytesOnceDecoded(const std::string& path) {
    const Owned<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
    long rate = 0;
    int channels = 0, encoding = 0;
    if (!decoder || mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_open(decoder.get(), path.c_str()) != MPG123_OK)
        return 0;
    const bool known = mpg123_getformat(decoder.get(), &rate, &channels, &encoding) == MPG123_OK;
    const auto frames = known && rate > 0 ? mpg123_length(decoder.get()) : 0;
    mpg123_close(decoder.get());
    if (frames <= 0)
        return 0;
    return static_cast<std::size_t>(static_cast<double>(frames) * sampleRate /
                                    static_cast<double>(rate)) *
           stereo * sizeof(Sint16);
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

void SdlSoundDevice::open(Opening when) {
    decoder.emplace(1);
    begun = true;
    if (when == Opening::WhenAsked)
        held.emplace();
    else
        decoder->post([this] { opened(); });
}

void SdlSoundDevice::startOpening() {
    if (!held)
        return;
    decoder->post([this] { opened(); });
    for (std::function<void()>& work : *held)
        decoder->post(std::move(work));
    held.reset();
}

void SdlSoundDevice::inBackground(std::function<void()> work) {
    if (held)
        held->push_back(std::move(work));
    else
        decoder->post(std::move(work));
}

bool SdlSoundDevice::needed() {
    startOpening();
    return opened();
}

bool SdlSoundDevice::opened() {
    if (!begun)
        return false;
    std::call_once(opening, [this] {
        const Mixer& mix = mixer();
        if (!mix.failure.empty()) {
            log("playing without sound: %s", mix.failure.c_str());
            return;
        }
        isOpen = mix.openAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0;
        if (!isOpen) {
            log("playing without sound: %s", Mix_GetError());
            return;
        }
        // Readies the decoder here, once, rather than in the first of two decodings at once.
        mix.init(MIX_INIT_MP3);
        mix.setPostMix(mixEffects, this);
    });
    return isOpen;
}

SdlSoundDevice::~SdlSoundDevice() {
    decoder.reset();
    music.stream = nullptr;
    if (isOpen) {
        mixer().setPostMix(nullptr, nullptr);
        mixer().closeAudio();
        mixer().quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::freeMusic(Mix_Music* stream) {
    mixer().freeMusic(stream);
}

// Effects

void SdlSoundDevice::checkBudget(std::size_t bytes) const {
    if (effectBytes + bytes > decodedEffectBudget)
        throw AssetError("the effects in memory would take more than " +
                         std::to_string(decodedEffectBudget >> 20) + " MiB");
}

void SdlSoundDevice::decode(Decoding& decoding, const std::string& path, bool inBackground) {
    std::call_once(decoding.once, [&] {
        try {
            // Before the decoding, as far as the file tells, and after it, as it has turned out.
            checkBudget(bytesOnceDecoded(path));
            const Owned<Mix_Chunk, freeChunk> chunk = decodeWhole(path);
            checkBudget(chunk->alen);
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
            effectBytes += effect->samples.size() * sizeof(Sint16);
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
    if (!decoder)
        return;
    std::shared_ptr<Decoding>& decoding = effects[path];
    if (decoding)
        return;
    decoding = std::make_shared<Decoding>();
    inBackground([this, decoding, path] {
        if (opened())
            decode(*decoding, path, true);
    });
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
    riseMusic(stream, frames);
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

void SdlSoundDevice::riseMusic(Sint16* stream, std::size_t frames) {
    if (musicStarting.exchange(false)) {
        musicRisen = 0;
        musicAwaited = true;
    }
    for (std::size_t frame = 0; frame < frames && musicRisen < musicRiseFrames; ++frame) {
        Sint16* const samples = stream + stereo * frame;
        // The mixer's own channels play nothing: before the piece, there is silence.
        if (musicAwaited && samples[0] == 0 && samples[1] == 0)
            continue;
        musicAwaited = false;
        ++musicRisen;
        for (int channel = 0; channel < stereo; ++channel)
            samples[channel] = static_cast<Sint16>(samples[channel] * static_cast<int>(musicRisen) /
                                                   static_cast<int>(musicRiseFrames + 1));
    }
}

int SdlSoundDevice::channelOf(SoundId id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    const bool playing = isOpen && id != noSound && found != voices.end();
    return playing ? static_cast<int>(found - voices.begin()) : -1;
}

// Music

void SdlSoundDevice::playMusic(SoundId id, const std::string& path, float volume) {
    if (!decoder)
        return;
    std::unique_lock lock(musicMutex);
    music = {id, path, mixerVolume(volume), false, nullptr};
    const auto checked = checkedMusic.find(path);
    if (checked == checkedMusic.end()) {
        checkedMusic.emplace(path, std::nullopt);
        lock.unlock();
        inBackground([this, path] { checkMusic(path); });
    } else if (checked->second && checked->second->empty()) {
        startMusic();
        if (!music.stream)
            throw AssetError(Mix_GetError());
    }
}

void SdlSoundDevice::checkMusic(const std::string& path) {
    if (!opened())
        return;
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
    const Mixer& mix = mixer();
    music.stream.reset(mix.loadMusic(music.path.c_str()));
    mix.volumeMusic(music.volume);
    musicStarting = music.stream != nullptr;
    if (music.stream && mix.playMusic(music.stream.get(), forEver) != 0)
        music.stream = nullptr;
    if (music.stream && music.paused)
        mix.pauseMusic();
}

// Both

void SdlSoundDevice::play(SoundId id, const std::string& path, bool loop, float volume) {
    // A piece is heard through first, on the device's thread, which opens the device before.
    if (loop)
        playMusic(id, path, volume);
    else if (needed())
        playEffect(id, path, volume);
}

void SdlSoundDevice::stop(SoundId id) {
    if (id == noSound || !needed())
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
    if (id == noSound || !needed())
        return;
    {
        const std::lock_guard lock(musicMutex);
        if (id == music.id) {
            music.volume = mixerVolume(volume);
            if (music.stream)
                mixer().volumeMusic(music.volume);
            return;
        }
    }
    const std::lock_guard lock(voicesMutex);
    if (const int channel = channelOf(id); channel >= 0)
        voices[channel].volume = mixerVolume(volume);
}

void SdlSoundDevice::pauseAll() {
    if (!needed())
        return;
    {
        const std::lock_guard lock(voicesMutex);
        for (Voice& voice : voices)
            if (voice.effect)
                voice.paused = true;
    }
    const std::lock_guard lock(musicMutex);
    music.paused = true;
    mixer().pauseMusic();
}

void SdlSoundDevice::resumeAll() {
    if (!needed())
        return;
    {
        const std::lock_guard lock(voicesMutex);
        for (Voice& voice : voices)
            if (voice.effect)
                voice.paused = false;
    }
    const std::lock_guard lock(musicMutex);
    music.paused = false;
    mixer().resumeMusic();
}

void SdlSoundDevice::stopAll() {
    if (!needed())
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
