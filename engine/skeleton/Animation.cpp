#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
class Cubic {
public:
    Cubic(float first, float second)
        : linear(3 * first), square(3 * second - 6 * first), cube(1 - linear - square) {}

    float at(float t) const { return ((cube * t + square) * t + linear) * t; }

    /// The parameter at which the coordinate has the value: Newton's method, which halves the
    /// interval instead wherever a flat stretch would throw it out.
    float solve(float value) const {
        constexpr int maxRounds = 16;
        constexpr float tolerance = 1e-4f;
        float low = 0;
        float high = 1;
        float t = value;
        for (int round = 0; round < maxRounds; ++round) {
            const float error = at(t) - value;
            if (std::abs(error) < tolerance)
                break;
            (error < 0 ? low : high) = t;
            t -= error / std::max((3 * cube * t + 2 * square) * t + linear, tolerance);
            if (t <= low || t >= high)
                t = (low + high) / 2;
        }
        return t;
    }

private:
    float linear;
    float square;
    float cube;
};

Timeline::Values interpolate(const Timeline::Key& from, const Timeline::Key& to, float time) {
    const float share = from.curve.progress((time - from.time) / (to.time - from.time));
    return mix(from.values, to.values, share);
}

} // namespace

float Curve::progress(float timeShare) const {
    if (kind == Kind::Bezier)
        return Cubic(y1, y2).at(Cubic(x1, x2).solve(timeShare));
    return kind == Kind::Linear ? timeShare : 0;
}

void Timeline::apply(float time, Pose& pose) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return;
    const Key& last = *std::prev(next);
    const Values values = next == keys.end() ? last.values : interpolate(last, *next, time);

    switch (property) {
    case Property::Rotate:
        pose.bones[target].rotation = values[0];
        break;
    case Property::Translate:
        pose.bones[target].x = values[0];
        pose.bones[target].y = values[1];
        break;
    case Property::Scale:
        pose.bones[target].scaleX = values[0];
        pose.bones[target].scaleY = values[1];
        break;
    case Property::Color:
        pose.slots[target].color = values;
        break;
    case Property::Attachment:
        pose.slots[target].attachment = static_cast<int>(last.values[0]);
        break;
    }
}

void Animation::apply(float time, Pose& pose) const {
    for (const Timeline& timeline : timelines)
        timeline.apply(time, pose);
}

} // namespace engine
