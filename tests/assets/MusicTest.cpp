#include "engine/desktop/SdlSoundDevice.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/TemporaryFolder.h"
#include "tools/bake/core/Statement.h"
#include "tools/bake/sound/Score.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t aSecond = 44100;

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
/// as it can be mixed, until the file holds `frames` of sound.
[[noreturn]] void hearLoops(const std::string& piece, const std::string& heardFile,
                            std::size_t frames) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        SdlSoundDevice device;
        device.open();
        device.play(1, support::bakedAssets() + "/music/" + piece + ".mp3", true, 1);
        for (auto waited = 0ms; waited < 60s; waited += 10ms) {
            std::this_thread::sleep_for(10ms);
            std::error_code absent;
            if (std::filesystem::file_size(heardFile, absent) >= 4 * frames)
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
    // The level, by least squares over the whole loop.
    double both = 0, sourcePower = 0;
    for (std::size_t sample = 0; sample < hearing.source.size(); ++sample) {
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
        // The sound card starts before the piece, so this leaves room for a silence before it.
        EXPECT_EXIT(hearLoops(name, heardFile, 3 * length + 5 * aSecond),
                    testing::ExitedWithCode(EXIT_SUCCESS), "");
        const Hearing hearing = align(readSamples(heardFile), piece.channels);
        const std::size_t loop = 2 * length; // in samples
        ASSERT_GE(hearing.heard.size(), hearing.start + 2 * loop + 2 * aSecond);

        // Every loop is the same to the sample, and exactly the piece's bars long.
        std::size_t differences = 0;
        for (std::size_t sample = 0; sample < loop + 2 * aSecond; ++sample)
            differences += hearing.heardAt(sample + loop) != hearing.heardAt(sample);
        EXPECT_EQ(differences, 0u);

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

} // namespace
} // namespace engine
