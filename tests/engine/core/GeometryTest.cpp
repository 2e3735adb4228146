#include "engine/core/Sines.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/// A dense sample of the floats of both signs up to 8000 degrees, a thinner one of those beyond,
/// and the smallest and the largest.
std::vector<float> someAngles() {
    std::vector<float> angles;
    const auto add = [&](std::uint32_t bits) {
        angles.push_back(std::bit_cast<float>(bits));
        angles.push_back(-std::bit_cast<float>(bits));
    };
    const auto upTo = std::bit_cast<std::uint32_t>(8000.f);
    for (std::uint32_t bits = 0; bits <= upTo; bits += 997)
        add(bits);
    for (std::uint32_t bits = upTo; bits < std::bit_cast<std::uint32_t>(infinity); bits += 99991)
        add(bits);
    for (const float degrees : {0x1p-149f, 0x1p-126f, 0.003f, 45.f, 0x1p23f, 0x1.fffffep127f})
        add(std::bit_cast<std::uint32_t>(degrees));
    return angles;
}

struct Exact {
    double sine = 0;
    double cosine = 1;
};

/// In doubles, by the C library: the angle is split into whole quarter turns and the rest, which
/// leaves no rounding but that of the radians.
Exact ofTheLibrary(float degrees) {
    int quarters = 0;
    const double rest = std::remquo(double{degrees}, 90.0, &quarters) * std::numbers::pi / 180;
    const std::array<double, 4> sines{std::sin(rest), std::cos(rest), -std::sin(rest),
                                      -std::cos(rest)};
    return {sines[quarters & 3], sines[(quarters + 1) & 3]};
}

/// A unit in the last place of the float nearest to `exact`.
double unitInTheLastPlace(double exact) {
    const float nearest = std::abs(static_cast<float>(exact));
    return double{std::nextafter(nearest, infinity)} - nearest;
}

bool withinAUnitInTheLastPlace(float value, double exact) {
    return std::abs(value - exact) <= unitInTheLastPlace(exact);
}

// Each is within a unit in the last place of the library's double, and all but a few in a million
// are the float nearest to it.
TEST(Sines, AreTheLibrarysDoublesRoundedAtEveryMagnitude) {
    const std::vector<float> angles = someAngles();
    int differing = 0, notNearest = 0;
    for (const float degrees : angles) {
        const auto [sine, cosine] = ofTheLibrary(degrees);
        const auto [ourSine, ourCosine] = sineAndCosine(degrees);
        notNearest +=
            (ourSine != static_cast<float>(sine)) + (ourCosine != static_cast<float>(cosine));
        if ((!withinAUnitInTheLastPlace(ourSine, sine) ||
             !withinAUnitInTheLastPlace(ourCosine, cosine)) &&
            ++differing <= 5)
            ADD_FAILURE() << std::hexfloat << degrees << " degrees: " << ourSine << " for " << sine
                          << ", " << ourCosine << " for " << cosine;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_LE(notNearest, std::ssize(angles) / 200'000) << notNearest;
}

TEST(Sines, AreExactAtEveryQuarterTurnAndNotANumberBeyondTheNumbers) {
    constexpr std::array<float, 4> sines{0, 1, 0, -1};
    for (const std::int64_t quarters : {0LL, 1LL, 2LL, 3LL, 4LL, -1LL, -2LL, -3LL, -5LL, 93206LL,
                                        -93207LL, 131073LL, -262145LL, 3LL << 27, -5LL << 40}) {
        const float degrees = static_cast<float>(quarters) * 90;
        ASSERT_EQ(double{degrees}, static_cast<double>(quarters) * 90); // The turn is exact.
        const auto [sine, cosine] = sineAndCosine(degrees);
        EXPECT_EQ(sine, sines[quarters & 3]) << quarters << " quarter turns";
        EXPECT_EQ(cosine, sines[(quarters + 1) & 3]) << quarters << " quarter turns";
    }
    for (const float degrees : {infinity, -infinity, notANumber}) {
        const auto [sine, cosine] = sineAndCosine(degrees);
        EXPECT_TRUE(std::isnan(sine) && std::isnan(cosine)) << degrees;
    }
}

// The drawing turns four nodes at a time, and a node alone by itself: a turn's last bit can move a
// filtered pixel, so both have to agree.
TEST(Sines, FourAtATimeAreOneAtATimeToTheBit) {
    std::vector<float> angles = someAngles();
    // Four at a time of which some are beyond the numbers, or too large to be turned side by side.
    for (const float degrees : {infinity, -1e30f, notANumber, 0x1p23f})
        angles.insert(angles.end(), {12.5f, degrees, -0.25f, 7999.f});
    angles.resize(angles.size() / 4 * 4);

    const auto bitsOf = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    int differing = 0;
    for (std::size_t first = 0; first < angles.size(); first += 4) {
        const lanes::Four degrees{angles[first], angles[first + 1], angles[first + 2],
                                  angles[first + 3]};
        lanes::Four sines, cosines;
        sinesAndCosines(degrees, sines, cosines);
        for (int lane = 0; lane < 4; ++lane) {
            const auto [sine, cosine] = sineAndCosine(degrees[lane]);
            if ((bitsOf(sines[lane]) != bitsOf(sine) || bitsOf(cosines[lane]) != bitsOf(cosine)) &&
                ++differing <= 5)
                ADD_FAILURE() << std::hexfloat << degrees[lane] << " degrees";
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace engine
