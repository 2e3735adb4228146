#pragma once

#include "engine/render/Rgba.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Where a bone, or an attachment, lies on its parent. The rotation is counter-clockwise.
struct Placement {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct SlotPose {
    static constexpr int empty = -1;

    int attachment = empty; ///< Counts into the slot's own attachments.
    Rgba color = opaqueWhite;
};

/// All that an animation can change, by bone and slot index.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };

    /// The share of the way that is covered after a share of the time.
    float progress(float timeShare) const;

    Kind kind = Kind::Linear;
    float x1 = 0;
    float y1 = 0;
    float x2 = 1;
    float y2 = 1;
};

/// The keys of one property of one bone or slot. They hold final values: the set-up pose and the
/// load scale are worked in when the file is read. A key takes only the numbers that its property
/// needs, and a curve only when it is not linear; they lie in their animation's arrays.
struct Timeline {
    enum class Property : std::uint8_t { Rotate, Translate, Scale, Color, Attachment };

    /// Numbers a key holds after its time. An attachment is its index, or `SlotPose::empty`.
    static constexpr std::size_t valueCount(Property property) {
        constexpr std::array<std::size_t, 5> counts{1, 2, 2, 4, 1};
        return counts[static_cast<std::size_t>(property)];
    }

    Property property = Property::Rotate;
    std::uint16_t target = 0;
    std::uint32_t keyCount = 0;
    std::uint32_t firstNumber = 0; ///< Each key's time and then its values, key after key.
    std::uint32_t firstCurve = 0;
    std::uint32_t curveCount = 0;
};

/// The curve that leads away from a key, for the keys that have one.
struct CurvedKey {
    std::uint32_t key = 0;   ///< Counts within the timeline.
    std::uint32_t shape = 0; ///< Counts into the animation's curves, which are few and shared.
};

struct Animation {
    /// Starts a timeline, whose keys follow with `addKey`. The target is below 65,536.
    void addTimeline(Timeline::Property property, std::size_t target);
    /// Adds a key to the last timeline, no earlier than the one before. `values` has the
    /// property's count.
    void addKey(float time, std::span<const float> values, const Curve& curve = {});
    /// Gives back the room that the additions left over.
    void shrinkToFit();

    /// Changes only what the animation keys.
    void apply(float time, Pose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<float> numbers;
    std::vector<CurvedKey> curvedKeys;
    std::vector<Curve> curves; ///< Each once.

private:
    void applyTimeline(const Timeline& timeline, float time, Pose& pose) const;
};

} // namespace engine
