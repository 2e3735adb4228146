#include "engine/core/Errors.h"
#include "engine/desktop/SdlSoundDevice.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TemporaryFolder.h"
#include "tools/bake/core/Statement.h"
#include "tools/bake/sound/Score.h"

#include <gmock/gmock.h>
#include <lame/lame.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t aSecond = 44100;
constexpr std::size_t bufferFrames = 512; // the device's

std::vector<std::int16_t> readSamples(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

/// The piece as the baker performs it before encoding: left and right, exactly its bars long.
struct Piece {
    bake::Channels channels;
    int bars = 0;
};

Piece performed(const std::string& name) {
    std::vector<bake::Statement> recipes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(QUORRIN_SOURCES))
        if (file.path().extension() == ".sound") {
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            for (bake::Statement& recipe : bake::parseStatements({file.path(), text.str()}))
                recipes.push_back(std::move(recipe));
        }
    bake::Voices voices(recipes);
    for (const bake::Statement& recipe : recipes)
        if (recipe.keyword() == "loop" && recipe.word(1) == name) {
            const bake::Score score(recipe, voices);
            return {score.perform(), score.barCount()};
        }
    ADD_FAILURE() << "no loop " << name;
    return {{{}, {}}, 1};
}

/// Plays the piece looped as the desktop does, into a file in place of a sound card and as fast
/// as it can be mixed, until the file holds `frames` of sound after the silence before the music.
/// That silence lasts as long as the music takes to decode, and the card runs far ahead meanwhile.
/// As on the desktop, the piece is asked for before the device may open, which it may once the
/// first frame has been shown.
[[noreturn]] void hearLoops(const std::string& piece, const std::string& heardFile,
                            std::size_t frames) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        SdlSoundDevice device;
        device.open(SdlSoundDevice::Opening::WhenAsked);
        device.play(1, support::bakedAssets() + "/music/" + piece + ".mp3", true, 1);
        device.startOpening();
        std::ifstream heard;
        std::size_t silence = 0; // in bytes
        bool sounding = false;
        for (auto waited = 0ms; waited < 60s; waited += 10ms) {
            std::this_thread::sleep_for(10ms);
            std::error_code absent;
            const std::size_t size = std::filesystem::file_size(heardFile, absent);
            if (!heard.is_open())
                heard.open(heardFile, std::ios::binary);
            for (std::int16_t sample = 0;
                 !sounding && silence + sizeof sample <= size &&
                 heard.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
                sounding = sample != 0;
                silence += sounding ? 0 : sizeof sample;
            }
            heard.clear(); // Past the end for now, though the card writes on.
            if (sounding && size >= silence + 4 * frames)
                break;
        }
    }
    std::_Exit(EXIT_SUCCESS);
}

/// What was heard beside the piece as performed, both of them left and right in turn.
struct Hearing {
    std::vector<std::int16_t> heard;
    std::vector<double> source; // one loop, at the level at which the mixer plays it
    std::size_t start = 0;      // where the first whole loop begins in what was heard, in samples

    double sourceAt(std::size_t sample) const { return source[sample % source.size()]; }
    double heardAt(std::size_t sample) const { return heard[start + sample]; }

    /// How far the step from the sample before differs from the piece's own.
    double stepError(std::size_t sample) const {
        const double step = heardAt(sample) - heardAt(sample - 2);
        return std::abs(step - (sourceAt(sample) - sourceAt(sample - 2)));
    }

    /// The root mean square difference over those samples of the loop.
    double error(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t sample = from; sample < to; ++sample)
            sum += std::pow(heardAt(sample) - sourceAt(sample), 2);
        return std::sqrt(sum / double(to - from));
    }
};

/// Finds the level and the start of the loop in what was heard.
Hearing align(std::vector<std::int16_t> heard, const bake::Channels& piece) {
    Hearing hearing{std::move(heard), {}, 0};
    for (std::size_t frame = 0; frame < piece[0].size(); ++frame)
        for (const bake::Samples& channel : piece)
            hearing.source.push_back(32767.0 * channel[frame]);

    // The sound card starts before the piece, in silence; the loop starts where what was heard
    // matches the start of the piece best.
    std::size_t firstSound = 0;
    while (firstSound < hearing.heard.size() && hearing.heard[firstSound] == 0)
        ++firstSound;
    double best = INFINITY;
    constexpr std::size_t aWhile = 8192; // samples, over four times the encoder's delay
    for (std::size_t start = firstSound & ~std::size_t(1);
         start < firstSound + aWhile && start + 2 * aWhile < hearing.heard.size(); start += 2) {
        double heardPower = 0, both = 0, sourcePower = 0;
        for (std::size_t sample = 0; sample < aWhile; ++sample) {
            heardPower += std::pow(hearing.heard[start + sample], 2);
            both += hearing.heard[start + sample] * hearing.source[sample];
            sourcePower += std::pow(hearing.source[sample], 2);
        }
        const double residue = heardPower - both * both / sourcePower;
        if (residue < best) {
            best = residue;
            hearing.start = start;
        }
    }
    // The level, by least squares over the whole loop, or what was heard of it.
    double both = 0, sourcePower = 0;
    const std::size_t heardOfIt =
        std::min(hearing.source.size(),
                 hearing.heard.size() - std::min(hearing.start, hearing.heard.size()));
    for (std::size_t sample = 0; sample < heardOfIt; ++sample) {
        both += hearing.heardAt(sample) * hearing.source[sample];
        sourcePower += std::pow(hearing.source[sample], 2);
    }
    for (double& sample : hearing.source)
        sample *= both / sourcePower;
    return hearing;
}

TEST(MusicDeathTest, EachPieceLoopsSampleExactlyItsBarsLongWithoutASeam) {
    for (const char* name : {"title", "store"}) {
        SCOPED_TRACE(name);
        const Piece piece = performed(name);
        const std::size_t length = piece.channels[0].size(); // in frames, as many as the bars take
        ASSERT_GT(length, aSecond);

        const support::TemporaryFolder folder;
        const std::string heardFile = folder / "heard.raw";
        // Three loops and a margin for finding the first, after the silence before the music.
        EXPECT_EXIT(hearLoops(name, heardFile, 3 * length + 5 * aSecond),
                    testing::ExitedWithCode(EXIT_SUCCESS), "");
        const Hearing hearing = align(readSamples(heardFile), piece.channels);
        const std::size_t loop = 2 * length; // in samples
        ASSERT_GE(hearing.heard.size(), hearing.start + 2 * loop + 2 * aSecond);

        // Every loop is the same as the one before, and exactly the piece's bars long, but for the
        // first one's rise from silence: a loop a sample longer or shorter would differ by far
        // more. The decoder's arithmetic is its own, and on some processors it rounds a few
        // samples of one loop the other way, by one.
        constexpr double decodersRounding = 1;
        double farthest = 0;
        for (std::size_t sample = 2 * SdlSoundDevice::musicRiseFrames; sample < loop + 2 * aSecond;
             ++sample)
            farthest = std::max(farthest,
                                std::abs(hearing.heardAt(sample + loop) - hearing.heardAt(sample)));
        EXPECT_LE(farthest, decodersRounding);

        // The seam is a bar line like the others: the encoder's delay or padding, or a loop coded
        // as if silence lay beyond its ends, would show there as a gap, a jump or a click. So its
        // step and the music after it are about as true to the piece as at a usual bar line.
        constexpr std::size_t aWhile = 2 * 256; // samples
        const auto barLine = [&](int bar) {
            return loop + 2 * static_cast<std::size_t>(
                                  std::lround(double(bar) * double(length) / piece.bars));
        };
        const auto usual = [&](auto atBarLine) {
            std::vector<double> figures;
            for (int bar = 1; bar < piece.bars; ++bar)
                figures.push_back(atBarLine(barLine(bar)));
            std::ranges::nth_element(figures, figures.begin() + figures.size() / 2);
            return figures[figures.size() / 2];
        };
        for (const std::size_t channel : {0, 1}) {
            const auto stepError = [&](std::size_t line) {
                return hearing.stepError(line + channel);
            };
            EXPECT_LT(stepError(loop), 3 * usual(stepError)) << "channel " << channel;
        }
        const auto error = [&](std::size_t line) { return hearing.error(line, line + aWhile); };
        EXPECT_LT(error(loop), 1.5 * usual(error));
    }
}

TEST(MusicDeathTest, APieceRisesFromSilenceWithoutAStep) {
    const support::TemporaryFolder folder;
    const std::string heardFile = folder / "heard.raw";
    EXPECT_EXIT(hearLoops("title", heardFile, aSecond), testing::ExitedWithCode(EXIT_SUCCESS), "");
    const std::vector<std::int16_t> heard = readSamples(heardFile);
    const auto first = static_cast<std::size_t>(
        std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; }) -
        heard.begin());
    const std::size_t rise = 2 * SdlSoundDevice::musicRiseFrames; // in samples
    ASSERT_GT(heard.size(), first + 3 * rise);
    const auto largestStep = [&](std::size_t from, std::size_t to) {
        int largest = 0;
        for (std::size_t sample = from; sample < to; ++sample)
            largest = std::max(largest, std::abs(heard[sample] - heard[sample - 2]));
        return largest;
    };
    // The piece's first sample is about -25 dBFS; from silence, its first frame is at most -60,
    // and no step of the rise is larger than those of the piece at its full level after it.
    const std::size_t firstFrame = first & ~std::size_t(1);
    EXPECT_LE(std::abs(heard[firstFrame]), 32);
    EXPECT_LE(std::abs(heard[firstFrame + 1]), 32);
    EXPECT_LE(largestStep(firstFrame + 2, firstFrame + rise),
              largestStep(firstFrame + rise, firstFrame + 2 * rise));
    EXPECT_GT(largestStep(firstFrame + rise, firstFrame + 2 * rise), 32);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

/// One effect of a burst, and the volume at which the device gives it to the mixer.
struct Shot {
    std::string file;
    float volume;
    int mixerVolume; // with the device's headroom
};

/// Loud enough together to clip, over the title music: one of them twice, one at half volume, one
/// silent as with the effects off, and a stereo one of its own.
std::vector<Shot> burst(const support::TemporaryFolder& folder) {
    const std::string sfx = support::bakedAssets() + "/sfx/";
    return {{sfx + "shotgun1.mp3", 1, 89},    {sfx + "rockets1.mp3", 1, 89},
            {sfx + "magnum1.mp3", 1, 89},     {sfx + "minigun1.mp3", 1, 89},
            {sfx + "shotgun1.mp3", 0.5f, 44}, {sfx + "coinsAwarded.mp3", 0, 0},
            {folder / "stereo.wav", 0.8f, 71}};
}

/// Half a second whose left and right differ.
void writeStereoWave(const std::string& file) {
    std::vector<std::int16_t> samples;
    for (std::size_t frame = 0; frame < aSecond / 2; ++frame) {
        samples.push_back(static_cast<std::int16_t>(20000 * std::sin(0.03 * double(frame))));
        samples.push_back(static_cast<std::int16_t>(-15000 * std::sin(0.05 * double(frame))));
    }
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto word = [](std::ofstream& out, std::uint32_t value, int size) {
        out.write(reinterpret_cast<const char*>(&value), size);
    };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    word(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}})
        word(out, value, size);
    out << "data";
    word(out, bytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// While it lives, the sound card's thread waits, so that what is started meanwhile starts
/// together.
class HeldSoundCard {
public:
    HeldSoundCard() {
        while (card < 16 && SDL_GetAudioDeviceStatus(card) != SDL_AUDIO_PLAYING)
            ++card;
        SDL_LockAudioDevice(card);
    }
    HeldSoundCard(const HeldSoundCard&) = delete;
    HeldSoundCard& operator=(const HeldSoundCard&) = delete;
    ~HeldSoundCard() { SDL_UnlockAudioDevice(card); }

private:
    SDL_AudioDeviceID card = 1;
};

std::size_t sizeOf(const std::string& file) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(file, absent);
    return absent ? 0 : static_cast<std::size_t>(size);
}

void awaitSize(const std::string& file, std::size_t bytes) {
    for (auto waited = 0ms; waited < 60s && sizeOf(file) < bytes; waited += 1ms)
        std::this_thread::sleep_for(1ms);
}

constexpr std::size_t comparedSamples = 2 * 3 * aSecond; // three seconds, left and right
constexpr std::size_t awaitedBytes = (comparedSamples + 2 * aSecond) * sizeof(std::int16_t);

/// Into a file in place of a sound card, as fast as it can be mixed.
void hearInto(const std::string& heardFile) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

/// Starts the burst, and notes where in the file it will be heard.
void startBurst(const support::TemporaryFolder& folder, const std::string& name,
                const std::function<void()>& start) {
    const std::size_t before = sizeOf(folder / (name + ".raw"));
    {
        const HeldSoundCard held;
        start();
    }
    folder.write(name + ".start", std::to_string(before / sizeof(std::int16_t)));
    awaitSize(folder / (name + ".raw"), before + awaitedBytes);
}

/// The burst as the mixer plays effects on its own channels, each decoded to the sound card's
/// stereo: so the desktop played them before it kept their channels.
[[noreturn]] void hearOnTheMixersChannels(const support::TemporaryFolder& folder) {
    hearInto(folder / "channels.raw");
    Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512);
    Mix_AllocateChannels(32);
    Mix_Music* music = Mix_LoadMUS((support::bakedAssets() + "/music/title.mp3").c_str());
    std::vector<Mix_Chunk*> chunks;
    for (const Shot& shot : burst(folder))
        chunks.push_back(Mix_LoadWAV(shot.file.c_str()));
    startBurst(folder, "channels", [&] {
        Mix_VolumeMusic(89);
        Mix_PlayMusic(music, -1);
        for (int channel = 0; const Shot& shot : burst(folder)) {
            Mix_Volume(channel, shot.mixerVolume);
            Mix_PlayChannel(channel, chunks.at(static_cast<std::size_t>(channel)), 0);
            ++channel;
        }
    });
    std::_Exit(EXIT_SUCCESS);
}

/// Whether anything but silence has come since the last look.
class Listener {
public:
    explicit Listener(const std::string& file) : in(file, std::ios::binary) {}

    bool hearsSound() {
        in.clear();
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            if (sample != 0)
                return true;
        return false;
    }

private:
    std::ifstream in;
};

/// The same burst through the desktop's device, once it has decoded the effects in the background
/// and heard the music through.
[[noreturn]] void hearOnTheDevice(const support::TemporaryFolder& folder) {
    const std::string heardFile = folder / "device.raw";
    hearInto(heardFile);
    {
        SdlSoundDevice device;
        device.open();
        const std::string title = support::bakedAssets() + "/music/title.mp3";
        for (const Shot& shot : burst(folder))
            device.preload(shot.file);
        for (const Shot& shot : burst(folder))
            device.play(1, shot.file, false, 0);
        device.play(2, title, true, 1);
        awaitSize(heardFile, 1);
        Listener listener(heardFile);
        for (auto waited = 0ms; waited < 60s && !listener.hearsSound(); waited += 1ms)
            std::this_thread::sleep_for(1ms);
        device.stopAll();
        awaitSize(heardFile, sizeOf(heardFile) + 8 * 4 * bufferFrames);
        startBurst(folder, "device", [&] {
            device.play(3, title, true, 1);
            SoundId id = 4;
            for (const Shot& shot : burst(folder))
                device.play(id++, shot.file, false, shot.volume);
        });
    }
    std::_Exit(EXIT_SUCCESS);
}

/// What was heard from the burst's first sound on.
std::vector<std::int16_t> burstHeard(const support::TemporaryFolder& folder,
                                     const std::string& name) {
    std::vector<std::int16_t> samples = readSamples(folder / (name + ".raw"));
    std::size_t first = std::stoul(folder.read(name + ".start"));
    while (first < samples.size() && samples[first] == 0)
        ++first;
    first &= ~std::size_t(1); // a whole frame
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first));
    samples.resize(std::min(samples.size(), comparedSamples));
    return samples;
}

TEST(EffectsDeathTest, KeptInTheirChannelsSoundToTheSampleAsOnTheMixersOwnChannels) {
    const support::TemporaryFolder folder;
    writeStereoWave(folder / "stereo.wav");
    EXPECT_EXIT(hearOnTheMixersChannels(folder), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EXIT(hearOnTheDevice(folder), testing::ExitedWithCode(EXIT_SUCCESS), "");

    const std::vector<std::int16_t> before = burstHeard(folder, "channels");
    const std::vector<std::int16_t> now = burstHeard(folder, "device");
    ASSERT_EQ(before.size(), comparedSamples);
    ASSERT_EQ(now.size(), comparedSamples);
    // On the device, the music that starts with the burst rises from silence first.
    std::size_t differences = 0;
    for (std::size_t sample = 2 * SdlSoundDevice::musicRiseFrames; sample < comparedSamples;
         ++sample)
        differences += now[sample] != before[sample];
    EXPECT_EQ(differences, 0u);
    // The sum clips, so that the limits were met in the same order too.
    EXPECT_GT(std::ranges::count(now, 32767) + std::ranges::count(now, -32768), 0);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

/// Plays each piece in turn, and tells of each whether its damage was logged and whether it plays
/// once it has been heard through; then plays two of them again.
[[noreturn]] void hearPiecesThrough(const support::TemporaryFolder& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::LogCapture log;
    {
        SdlSoundDevice device;
        device.open();
        for (const char* file : {"damaged.mp3", "cut.mp3", "noise.mp3", "empty.mp3", "whole.mp3"}) {
            device.play(1, folder / file, true, 1);
            std::vector<std::string> warnings;
            for (auto waited = 0ms; waited < 30s && warnings.empty() && !Mix_PlayingMusic();
                 waited += 1ms) {
                std::this_thread::sleep_for(1ms);
                warnings = log.takeWarnings();
            }
            const auto named = std::ranges::count_if(warnings, [&](const std::string& line) {
                return line.find(file) != std::string::npos && line.find(": ") != line.npos;
            });
            std::fprintf(stderr, "%s: %zu of %zu, %s\n", file, static_cast<std::size_t>(named),
                         warnings.size(), Mix_PlayingMusic() ? "plays" : "silent");
        }
        for (const char* file : {"damaged.mp3", "whole.mp3"})
            device.play(1, folder / file, true, 1);
        std::this_thread::sleep_for(200ms);
        std::fprintf(stderr, "again: %zu, %s\n", log.takeWarnings().size(),
                     Mix_PlayingMusic() ? "plays" : "silent");
    }
    std::_Exit(EXIT_SUCCESS);
}

TEST(MusicDeathTest, APieceIsHeardThroughOnceBeforeItPlaysAndOneThatIsDamagedStaysSilent) {
    const support::TemporaryFolder folder;
    std::ifstream baked(support::bakedAssets() + "/sfx/DMR1.mp3", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(baked), {}};
    ASSERT_GT(whole.size(), 1000u);
    std::string damaged = whole;
    for (std::size_t at = whole.size() / 4; at < whole.size() * 3 / 4; at += 7)
        damaged[at] = static_cast<char>(at * 31);
    folder.write("whole.mp3", whole);
    folder.write("cut.mp3", whole.substr(0, whole.size() / 2));
    folder.write("damaged.mp3", damaged);
    folder.write("noise.mp3", std::string(5000, 'x'));
    folder.write("empty.mp3", "");
    EXPECT_EXIT(hearPiecesThrough(folder), testing::ExitedWithCode(EXIT_SUCCESS),
                "^damaged.mp3: 1 of 1, silent\ncut.mp3: 1 of 1, silent\n"
                "noise.mp3: 1 of 1, silent\nempty.mp3: 1 of 1, silent\n"
                "whole.mp3: 0 of 0, plays\nagain: 0, plays\n$");
}

} // namespace
} // namespace engine

namespace engine {
namespace {

/// A tone of that many seconds, in one channel, coded quickly and small.
std::string longEffect(int seconds) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    lame_global_flags* encoder = owner.get();
    lame_set_in_samplerate(encoder, 44100);
    lame_set_out_samplerate(encoder, 44100);
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_brate(encoder, 32);
    lame_set_quality(encoder, 9);
    EXPECT_GE(lame_init_params(encoder), 0);
    std::vector<short> tone(aSecond);
    for (std::size_t sample = 0; sample < tone.size(); ++sample)
        tone[sample] = static_cast<short>(8000 * std::sin(0.05 * double(sample)));
    std::string coded;
    std::vector<unsigned char> bytes(2 * aSecond);
    for (int second = 0; second < seconds; ++second) {
        const int made =
            lame_encode_buffer(encoder, tone.data(), tone.data(), static_cast<int>(tone.size()),
                               bytes.data(), static_cast<int>(bytes.size()));
        coded.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(made));
    }
    const int made = lame_encode_flush(encoder, bytes.data(), static_cast<int>(bytes.size()));
    coded.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(made));
    return coded;
}

/// The most memory that the process has taken so far.
std::size_t peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) >> 10;
    return 0;
}

/// Preloads each effect in turn and then plays it, and tells what was logged of it, as the audio
/// engine would log it, and whether the memory grew past the budget.
[[noreturn]] void playLongEffects(const support::TemporaryFolder& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::LogCapture log;
    const std::size_t before = peakMebibytes();
    {
        SdlSoundDevice device;
        device.open();
        const std::string shot = support::bakedAssets() + "/sfx/shotgun1.mp3";
        for (const std::string& file : {folder / "long.mp3", folder / "long2.mp3", shot}) {
            device.preload(file);
            try {
                device.play(1, file, false, 1);
            } catch (const AssetError& error) {
                std::fprintf(stderr, "%s: %s\n", std::filesystem::path(file).filename().c_str(),
                             error.what());
            }
            for (const std::string& line : log.takeWarnings())
                std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    std::fprintf(stderr, "grew %s the budget\n",
                 peakMebibytes() - before < decodedEffectBudget >> 20 ? "within" : "past");
    std::_Exit(EXIT_SUCCESS);
}

TEST(EffectsDeathTest, AnEffectOverTheBudgetIsNamedInOneLineAndSilentAndTheOthersPlay) {
    const support::TemporaryFolder folder;
    // Each far over what the budget holds of a single channel, as the device keeps it.
    const std::string coded = longEffect(400);
    folder.write("long.mp3", coded);
    folder.write("long2.mp3", coded);
    EXPECT_EXIT(playLongEffects(folder), testing::ExitedWithCode(EXIT_SUCCESS),
                "^long.mp3: the effects in memory would take more than 32 MiB\n"
                "long2.mp3: the effects in memory would take more than 32 MiB\n"
                "grew within the budget\n$");
}

} // namespace
} // namespace engine
