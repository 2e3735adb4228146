#pragma once

#include <numbers>

namespace engine {

constexpr float degreesPerRadian = 180.f / std::numbers::pi_v<float>;

struct SineCosine {
    float sine = 0;
    float cosine = 1;
};

/// Of an angle in degrees, each within a unit in the last place, and exact at every quarter turn.
/// Four at a time: `sinesAndCosines` in `Sines.h`, which gives the same floats.
SineCosine sineAndCosine(float degrees);

/// A point or an offset, in pixels of the frame. The origin is bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box, given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    /// The smallest box around both.
    Rect merged(const Rect& other) const;
};

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float clockwiseDegrees, Vec2 scale) {
        if (clockwiseDegrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};

        const auto [sine, cosine] = sineAndCosine(clockwiseDegrees);
        return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
    }

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The axis-aligned box around the transformed one.
    Rect apply(const Rect& box) const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }

    /// A transform that flattens the plane has none, and gives the identity.
    Affine inverse() const;
};

/// The usual anchor points.
namespace anchor {
constexpr Vec2 topLeft{0, 1}, middleTop{0.5f, 1}, topRight{1, 1};
constexpr Vec2 middleLeft{0, 0.5f}, middle{0.5f, 0.5f}, middleRight{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, middleBottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

} // namespace engine
