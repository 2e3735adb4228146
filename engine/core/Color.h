#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};

using Opacity = std::uint8_t;
constexpr Opacity opaque = 255;

/// The product of two channels that each stand for 0..1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

/// A colour as the renderer takes it, already multiplied by its alpha. A colour with an alpha of
/// zero therefore adds light, and both kinds of blending fit in one draw call.
struct Premultiplied {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Premultiplied&) const = default;
};

constexpr Premultiplied premultiply(Color color, Opacity opacity) {
    return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity),
            opacity};
}

/// A pixel of a picture file, whose alpha is straight, as the renderer takes it: a transparent one
/// keeps no colour.
constexpr Premultiplied fromStraightAlpha(Color color, Opacity opacity) {
    return opacity == 0 ? Premultiplied{} : premultiply(color, opacity);
}

} // namespace engine
