#include "tools/bake/sound/Score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace bake {
namespace {

/// Performs the last recipe of the text.
Samples perform(const std::string& text) {
    const std::vector<Statement> recipes = parseStatements({"test.sound", text});
    Voices voices(recipes);
    return Score(recipes.back(), voices).perform().front();
}

/// The amplitude of one frequency within a fifth of a second.
double amplitudeOf(const Samples& samples, double frequency, double from) {
    constexpr int count = sampleRate / 5;
    std::complex<double> sum;
    for (int index = 0; index < count; ++index)
        sum += double(samples.at(static_cast<std::size_t>(from * sampleRate) + index)) *
               std::polar(2.0 / count, 2 * std::numbers::pi * frequency * index / sampleRate);
    return std::abs(sum);
}

TEST(Music, EveryWavePlaysInTuneAndInTime) {
    constexpr double fSharp4 = 369.99, bFlat5 = 932.33, quarterTone = 1.03;
    for (const std::string wave : {"sine", "triangle", "saw", "square", "pluck"}) {
        SCOPED_TRACE(wave);
        const Samples bar =
            perform("voice v\n  " + wave + " sustain 1\nloop a tempo 120\n  v reverb 0\n" +
                    "    F#4 - . Bb5");
        EXPECT_GT(amplitudeOf(bar, fSharp4, 0.6), 5 * amplitudeOf(bar, fSharp4 * quarterTone, 0.6));
        EXPECT_LT(amplitudeOf(bar, fSharp4, 1.2), 0.0001);
        EXPECT_GT(amplitudeOf(bar, bFlat5, 1.5), 5 * amplitudeOf(bar, bFlat5 / quarterTone, 1.5));
    }
}

TEST(Music, ALoopIsExactlyItsBarsLongAndRingsOverTheSeam) {
    const Samples bar = perform("voice v\n  sine decay 3\nloop a tempo 120\n  v\n    . . . A4");
    EXPECT_EQ(bar.size(), 2u * sampleRate);
    EXPECT_GT(amplitudeOf(bar, 440, 0), 0.4 * amplitudeOf(bar, 440, 1.8));
}

TEST(Mastering, BringsFaintAndOverloadedSoundsToOneLoudnessWithoutClipping) {
    for (const double gain : {0.001, 100.0}) {
        Channels channels(1);
        Layer tone;
        tone.gain = gain;
        tone.sustain = 1;
        tone.hold = 1;
        synthesise(tone, 1, channels[0]);
        channels[0][100] = static_cast<float>(30 * gain);

        master(channels, -20);
        EXPECT_NEAR(amplitudeOf(channels[0], 440, 0.5), 0.1 * std::numbers::sqrt2, 0.015);
        EXPECT_LT(std::ranges::max(channels[0]), 0.5);
    }
}

} // namespace
} // namespace bake
