#include "engine/desktop/SdlSoundDevice.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int bytesPerFrame = 4; // Two channels of 16 bits
constexpr std::size_t aSecond = 44100;

std::vector<std::int16_t> readSamples(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples(std::filesystem::file_size(file) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

/// Plays the piece looped as the desktop does, into a file in place of a sound card and as fast as
/// it can be mixed, and exits with 0 when what was heard repeats exactly with the piece's length.
[[noreturn]] void hearLoops(const std::string& piece, const std::string& heardFile) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const std::string path = support::bakedAssets() + "/music/" + piece + ".mp3";

    std::size_t frames = 0;
    std::size_t firstSound = 0; // Where the piece itself first leaves silence
    {
        SdlSoundDevice device;
        device.open();
        Mix_Chunk* whole = Mix_LoadWAV(path.c_str());
        if (!whole) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), Mix_GetError());
            std::_Exit(EXIT_FAILURE);
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(whole->abuf);
        frames = whole->alen / bytesPerFrame;
        while (firstSound < frames && samples[2 * firstSound] == 0)
            ++firstSound;
        Mix_FreeChunk(whole);

        device.play(1, path, true, 1);
        // The sound card starts before the piece, so this leaves room for a silence before it.
        const auto enough = 3 * frames * bytesPerFrame;
        for (auto waited = 0ms; waited < 60s; waited += 10ms) {
            std::this_thread::sleep_for(10ms);
            std::error_code absent;
            if (std::filesystem::file_size(heardFile, absent) >= enough)
                break;
        }
    }

    const auto heard = readSamples(heardFile);
    std::size_t start = 0;
    while (start < heard.size() && heard[start] == 0)
        ++start;
    start = start / 2 - firstSound; // In frames, where the first loop begins
    const std::size_t end = heard.size() / 2 - aSecond;
    if (end < start + 2 * frames) {
        std::fprintf(stderr, "heard only %zu frames of a piece of %zu\n", heard.size() / 2, frames);
        std::_Exit(EXIT_FAILURE);
    }
    for (std::size_t i = 2 * start; i < 2 * (end - frames); ++i) {
        if (heard[i + 2 * frames] != heard[i]) {
            std::fprintf(stderr, "the loop differs %zu frames into the piece\n",
                         (i / 2 - start) % frames);
            std::_Exit(EXIT_FAILURE);
        }
    }
    std::_Exit(EXIT_SUCCESS);
}

TEST(MusicDeathTest, EachPieceLoopsSampleExactWithoutASeam) {
    for (const char* piece : {"title", "store"}) {
        const support::TemporaryFolder folder;
        EXPECT_EXIT(hearLoops(piece, folder / "heard.raw"), testing::ExitedWithCode(EXIT_SUCCESS),
                    "")
            << piece;
    }
}

} // namespace
} // namespace engine
