#pragma once

#include "tools/bake/pictures/Pictures.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

using Pair = std::array<double, 2>;

/// Where something lies in its parent: y runs up, degrees count counter-clockwise.
struct Placement {
    Pair position{0, 0};
    double rotation = 0;
    Pair scale{1, 1};
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Placement setup;
};

struct Slot {
    std::string name;
    std::size_t bone = 0;
    std::string attachment; ///< empty for none
    std::string colour = "ffffffff";
};

struct Attachment {
    std::string picture;
    Canvas canvas;
    Placement pivot;
};

/// How a value travels to its key.
struct Ease {
    bool stepped = false;
    std::optional<std::array<double, 4>> bezier;
};

template <typename Value>
struct Key {
    Value value;
    Ease ease;
};

/// Keys by their time in seconds.
template <typename Value>
using Timeline = std::map<double, Key<Value>>;

/// The values are whole placements, not differences from the set-up pose.
struct BoneKeys {
    Timeline<Pair> position;
    Timeline<double> rotation;
    Timeline<Pair> scale;
};

struct SlotKeys {
    Timeline<std::string> attachment;
    Timeline<std::string> colour;
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<BoneKeys> bones; ///< as in `Skeleton::bones`
    std::vector<SlotKeys> slots; ///< as in `Skeleton::slots`
};

struct Skeleton {
    /// By slot, then by attachment name.
    using Skin = std::map<std::string, std::map<std::string, Attachment>>;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::vector<Animation> animations;
};

} // namespace bake
