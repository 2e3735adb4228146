#include "engine/core/Geometry.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

SineCosine ofTheLibrary(float degrees) {
    const float radians = degrees / degreesPerRadian;
    return {std::sin(radians), std::cos(radians)};
}

bool sameBits(SineCosine a, SineCosine b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A turn's last bit can move a filtered pixel, so the sines have to be the library's to the bit.
TEST(Sines, AreTheLibrarysToTheBitAtEveryMagnitude) {
    // A dense sample of the floats of both signs up to 8000 degrees, where the library's own call
    // takes over; every float was compared once.
    int differing = 0;
    const auto upTo = std::bit_cast<std::uint32_t>(8000.f);
    for (std::uint32_t bits = 0; bits <= upTo; bits += 997) {
        for (const std::uint32_t sign : {0u, 0x8000'0000u}) {
            const float degrees = std::bit_cast<float>(bits | sign);
            if (!sameBits(sineAndCosine(degrees), ofTheLibrary(degrees)) && ++differing <= 5)
                ADD_FAILURE() << std::hexfloat << degrees << " degrees";
        }
    }
    EXPECT_EQ(differing, 0);

    // Where the library's two ways, with fused multiply-adds and without, round differently; the
    // smallest angles, where the sine is the angle; and angles that only the library's call takes.
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const float degrees : {989.998779f, -1349.77563f, 6659.99951f, 1e-30f, -0x1p-149f, 0.003f,
                                7000.f, -1e30f, infinity, -infinity}) {
        EXPECT_TRUE(sameBits(sineAndCosine(degrees), ofTheLibrary(degrees)))
            << std::hexfloat << degrees << " degrees";
    }
}

} // namespace
} // namespace engine
