#pragma once

#include "engine/core/Color.h"

#include <algorithm>
#include <array>

namespace engine {

/// Red, green, blue and straight alpha, each from 0 to 1: a colour that can be interpolated.
using Rgba = std::array<float, 4>;

constexpr Rgba opaqueWhite{1, 1, 1, 1};

constexpr Rgba toRgba(Color color, float alpha) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {share(color.r), share(color.g), share(color.b), alpha};
}

constexpr Rgba mix(const Rgba& from, const Rgba& to, float share) {
    Rgba mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = from[i] + (to[i] - from[i]) * share;
    return mixed;
}

/// Channels that a curve has carried out of range are clamped.
constexpr Premultiplied premultiply(const Rgba& color, const Rgba& tint) {
    const auto channel = [&](std::size_t i) { return std::clamp(color[i] * tint[i], 0.f, 1.f); };
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a share is never negative.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5f); };
    const float alpha = channel(3);
    return {byte(channel(0) * alpha), byte(channel(1) * alpha), byte(channel(2) * alpha),
            byte(alpha)};
}

} // namespace engine
