#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Lanes.h"

#include <bit>
#include <cstdint>
#include <numbers>

namespace engine {

namespace sines {

// An angle is split into whole quarter turns and the rest, which is at most about 45 degrees either
// way. The series of its sine and cosine, in doubles, leave a float's last bit to the rounding
// alone, and the quarter turns only swap them and turn their signs over. Every operation rounds the
// same on one float as in a lane of four, on every processor, so both ways give the same floats.

/// Below it, the rest is found without rounding.
constexpr float modest = 0x1p23f;
constexpr float quarterTurnsPerDegree = 1 / 90.f;

constexpr double radiansPerDegree = std::numbers::pi / 180;
// The series' coefficients, 1 / n! with its sign: sN for the sine, cN for the cosine.
constexpr double s3 = -1. / 6, s5 = 1. / 120, s7 = -1. / 5040, s9 = 1. / 362880,
                 s11 = -1. / 39916800;
constexpr double c2 = -1. / 2, c4 = 1. / 24, c6 = -1. / 720, c8 = 1. / 40320, c10 = -1. / 3628800,
                 c12 = 1. / 479001600;

/// The nearest whole number, for a magnitude below 2^22: the sum has no bits below its units.
template <class Floats>
[[gnu::always_inline]] inline Floats nearestWhole(Floats value) {
    constexpr float shift = 0x1.8p23f;
    return (value + shift) - shift;
}

/// Of a rest of at most about 45 degrees either way.
template <class Doubles>
[[gnu::always_inline]] inline void ofRest(const Doubles& degrees, Doubles& sine, Doubles& cosine) {
    const Doubles x = degrees * radiansPerDegree;
    const Doubles x2 = x * x;
    sine = x + x * x2 * (s3 + x2 * (s5 + x2 * (s7 + x2 * (s9 + x2 * s11))));
    cosine = 1. + x2 * (c2 + x2 * (c4 + x2 * (c6 + x2 * (c8 + x2 * (c10 + x2 * c12)))));
}

/// For a magnitude below `modest`.
[[gnu::always_inline]] inline SineCosine ofModest(float degrees) {
    const float quarters = nearestWhole(degrees * quarterTurnsPerDegree);
    double sine, cosine;
    ofRest(static_cast<double>(degrees - quarters * 90.f), sine, cosine);
    const auto turns = static_cast<std::int32_t>(quarters);
    SineCosine result{static_cast<float>(sine), static_cast<float>(cosine)};
    if (turns & 1)
        result = {result.cosine, result.sine};
    if (turns & 2)
        result.sine = -result.sine;
    if ((turns + 1) & 2)
        result.cosine = -result.cosine;
    return result;
}

[[gnu::always_inline]] inline bool allModest(lanes::Four degrees) {
    const auto below = (std::bit_cast<lanes::FourBits>(degrees) & 0x7fff'ffffU) <
                       std::bit_cast<std::uint32_t>(modest);
    return below[0] && below[1] && below[2] && below[3];
}

/// `ofModest` in each lane.
[[gnu::always_inline]] inline void fourOfModest(lanes::Four degrees, lanes::Four& sineLanes,
                                                lanes::Four& cosineLanes) {
    using namespace lanes;
    const Four quarters = nearestWhole(degrees * quarterTurnsPerDegree);
    FourDoubles sine, cosine;
    ofRest(__builtin_convertvector(degrees - quarters * 90.f, FourDoubles), sine, cosine);
    const auto turns = std::bit_cast<FourBits>(__builtin_convertvector(quarters, FourWhole));
    const auto sines = std::bit_cast<FourBits>(__builtin_convertvector(sine, Four));
    const auto cosines = std::bit_cast<FourBits>(__builtin_convertvector(cosine, Four));
    // All ones where the two swap; the sign bit where they turn over.
    const FourBits swapped = 0U - (turns & 1U);
    const FourBits sineTurned = (turns & 2U) << 30;
    const FourBits cosineTurned = ((turns + 1U) & 2U) << 30;
    sineLanes = std::bit_cast<Four>(((sines & ~swapped) | (cosines & swapped)) ^ sineTurned);
    cosineLanes = std::bit_cast<Four>(((cosines & ~swapped) | (sines & swapped)) ^ cosineTurned);
}

} // namespace sines

/// `sineAndCosine` of four angles, one in each lane, worked out side by side.
[[gnu::always_inline]] inline void sinesAndCosines(lanes::Four degrees, lanes::Four& sineLanes,
                                                   lanes::Four& cosineLanes) {
    if (sines::allModest(degrees)) [[likely]] {
        sines::fourOfModest(degrees, sineLanes, cosineLanes);
        return;
    }
    for (int lane = 0; lane < 4; ++lane) {
        const auto [sine, cosine] = sineAndCosine(degrees[lane]);
        sineLanes[lane] = sine;
        cosineLanes[lane] = cosine;
    }
}

} // namespace engine
