/*
 * Stores keyframes in flat arrays shared by all timelines and samples them into a pose. Building
 * goes one timeline at a time: a key always joins the timeline added last, and keys must come in
 * ascending time, because sampling searches them by halving. What no timeline drives keeps the
 * value that the pose already had.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
class Cubic {
public:
    // The coefficients add up to 1, so the curve ends at 1. For 0.25 and 0.75 they are 0.75, 0.75
    // and -0.5, which gives 0.5 at t = 0.5.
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
            // The floor under the slope prevents a division by zero. A step that leaves the
            // bracket between low and high is replaced by its midpoint.
            t -= error / std::max((3 * cube * t + 2 * square) * t + linear, tolerance);
            if (t <= low || t >= high)
                t = (low + high) / 2;
        }
        return t;
    }

private:
    // Keep this order: members are initialised as declared, and the cube is computed from the
    // other two.
    float linear;
    float square;
    float cube;
};

using Property = Timeline::Property;

/// Bit for bit, so that sharing a curve cannot change a value.
bool isSameCurve(const Curve& one, const Curve& other) {
    // Comparing bits tells 0 from -0, which a float comparison would not.
    const auto bits = [](const Curve& curve) {
        return std::array{
            std::bit_cast<std::uint32_t>(curve.x1), std::bit_cast<std::uint32_t>(curve.y1),
            std::bit_cast<std::uint32_t>(curve.x2), std::bit_cast<std::uint32_t>(curve.y2)};
    };
    return one.kind == other.kind && bits(one) == bits(other);
}

/// The first of `count` items, `stride` numbers apart, whose time is later than `time`.
std::uint32_t firstKeyAfter(const float* times, std::uint32_t count, std::size_t stride,
                            float time) {
    // Items before low are never later than the time, and those from high on always are. For times
    // 0, 1, 2 and time 1 the result is 2, so a key counts as reached at its exact time.
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (time < times[middle * stride])
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

float Curve::progress(float timeShare) const {
    // The x curve turns the share of time into a parameter, and the y curve turns that into
    // progress.
    if (kind == Kind::Bezier)
        return Cubic(y1, y2).at(Cubic(x1, x2).solve(timeShare));
    // Any other kind holds the earlier key's value until the next key.
    return kind == Kind::Linear ? timeShare : 0;
}

void Animation::addTimeline(Property property, std::size_t target) {
    // Records where the shared arrays end now, which is where this timeline's keys will begin. The
    // target must fit in 16 bits.
    timelines.push_back({property, static_cast<std::uint16_t>(target), 0,
                         static_cast<std::uint32_t>(numbers.size()),
                         static_cast<std::uint32_t>(curvedKeys.size()), 0});
}

void Animation::addKey(float time, std::span<const float> values, const Curve& curve) {
    Timeline& timeline = timelines.back();
    numbers.push_back(time);
    numbers.insert(numbers.end(), values.begin(), values.end());
    // Only curves that are not linear get an entry; sampling reads a missing one as the default
    // curve.
    if (curve.kind != Curve::Kind::Linear) {
        const auto shape = std::ranges::find_if(
            curves, [&](const Curve& known) { return isSameCurve(known, curve); });
        // Taken before the push, which may invalidate the iterator. With no match it equals the
        // old size, the index that the new curve gets.
        const auto index = static_cast<std::uint32_t>(shape - curves.begin());
        if (shape == curves.end())
            curves.push_back(curve);
        // The count is still this key's own index here, so entries stay sorted for the binary
        // search.
        curvedKeys.push_back({timeline.keyCount, index});
        ++timeline.curveCount;
    }
    ++timeline.keyCount;
}

void Animation::shrinkToFit() {
    timelines.shrink_to_fit();
    numbers.shrink_to_fit();
    curvedKeys.shrink_to_fit();
    curves.shrink_to_fit();
}

void Animation::applyTimeline(const Timeline& timeline, float time, Pose& pose) const {
    const std::size_t count = Timeline::valueCount(timeline.property);
    // Each key is its time followed by its values, so a property with two values takes three
    // numbers a key.
    const std::size_t stride = 1 + count;
    const float* keys = numbers.data() + timeline.firstNumber;
    const std::uint32_t next = firstKeyAfter(keys, timeline.keyCount, stride, time);
    // Before the first key the pose is left as it is.
    if (next == 0)
        return;
    const float* last = keys + (next - 1) * stride;

    std::array<float, 4> values{};
    std::copy_n(last + 1, count, values.begin());
    // From the last key on, its values hold unchanged.
    if (next < timeline.keyCount) {
        const float* following = last + stride;
        const auto curvesOfTimeline =
            std::span(curvedKeys).subspan(timeline.firstCurve, timeline.curveCount);
        const auto curved =
            std::ranges::lower_bound(curvesOfTimeline, next - 1, {}, &CurvedKey::key);
        const Curve& curve = curved != curvesOfTimeline.end() && curved->key == next - 1
                                 ? curves[curved->shape]
                                 : Curve{};
        // The search guarantees last <= time < following, so the divisor is positive. Linear keys
        // of 10 at time 1 and 20 at time 3 give a share of 0.25 at 1.5, hence 12.5.
        const float share = curve.progress((time - last[0]) / (following[0] - last[0]));
        for (std::size_t i = 0; i < count; ++i)
            values[i] = last[1 + i] + (following[1 + i] - last[1 + i]) * share;
    }

    // Relies on the enum listing the bone properties first, up to Scale; the bone cases below use
    // the pointer unchecked.
    Placement* bone = timeline.property <= Property::Scale ? &pose.bones[timeline.target] : nullptr;
    switch (timeline.property) {
    case Property::Rotate:
        bone->rotation = values[0];
        break;
    case Property::Translate:
        bone->x = values[0];
        bone->y = values[1];
        break;
    case Property::Scale:
        bone->scaleX = values[0];
        bone->scaleY = values[1];
        break;
    case Property::Color:
        pose.slots[timeline.target].color = values;
        break;
    case Property::Attachment:
        // Read from the key itself, as a blend of two indices would name an unrelated attachment.
        pose.slots[timeline.target].attachment = static_cast<int>(last[1]);
        break;
    }
}

void Animation::apply(float time, Pose& pose) const {
    for (const Timeline& timeline : timelines)
        applyTimeline(timeline, time, pose);
}

} // namespace engine
