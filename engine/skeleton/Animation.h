#pragma once

#include "engine/render/Rgba.h"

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
    enum class Kind { Linear, Stepped, Bezier };

    /// The share of the way that is covered after a share of the time.
    float progress(float timeShare) const;

    Kind kind = Kind::Linear;
    float x1 = 0;
    float y1 = 0;
    float x2 = 1;
    float y2 = 1;
};

/// The keys of one property of one bone or slot. They hold final values: the set-up pose and the
/// load scale are worked in when the file is read.
struct Timeline {
    enum class Property { Rotate, Translate, Scale, Color, Attachment };
    using Values = std::array<float, 4>;

    struct Key {
        float time = 0;
        Values values{};
        Curve curve;
    };

    void apply(float time, Pose& pose) const;

    Property property = Property::Rotate;
    std::size_t target = 0;
    std::vector<Key> keys;
};

struct Animation {
    /// Changes only what the animation keys.
    void apply(float time, Pose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

} // namespace engine
