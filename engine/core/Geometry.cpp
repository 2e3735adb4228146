/*
 * Works out sines and cosines of angles in degrees, the rectangle around two others, and how an
 * affine map carries a box or is undone.
 */
#include "engine/core/Geometry.h"

#include "engine/core/Sines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

SineCosine sineAndCosine(float degrees) {
    if (std::abs(degrees) < sines::modest) [[likely]]
        return sines::ofModest(degrees);
    if (!std::isfinite(degrees))
        return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    // Whole turns, taken away without rounding.
    return sines::ofModest(std::fmod(degrees, 360.f));
}

Rect Rect::merged(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left,
            std::max(top(), other.top()) - bottom};
}

Rect Affine::apply(const Rect& box) const {
    const Vec2 corner = apply(Vec2{box.x, box.y});
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    // Only negative parts move the low corner. Corner (10, 0) with across (-4, 0) and up (0, 3)
    // gives x 6, y 0, width 4 and height 3.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
            std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // A map that flattens the plane cannot be undone, so the caller gets a default Affine.
    if (determinant == 0)
        return {};

    Affine result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                  Vec2{-yAxis.x, xAxis.x} * (1 / determinant),
                  {}};
    // The inverse must take the old origin back to zero.
    result.origin = result.applyToOffset(origin) * -1;
    return result;
}

} // namespace engine
