#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace engine {

/// A picture on a bone. Its own space has the origin at its centre.
struct Attachment {
    std::shared_ptr<Texture> texture;
    TextureArea area;
    Rect whole;
    Rect trimmed; ///< The part of `whole` that `area` covers.
    Affine toBone;
    float scaleX = 1;
};

/// What all figures made from one file share.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; ///< Always an earlier bone.
    };

    /// A name that a slot can show, and its picture in each skin that has one.
    struct Choice {
        std::string name;
        std::vector<std::optional<Attachment>> bySkin;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::vector<Choice> attachments;
    };

    struct Skin {
        std::string name;
    };

    std::string file; ///< Empty in the stand-in for a file that could not be read.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins{{"default"}};
    std::vector<Animation> animations;
    Pose setupPose;

    /// The game asks for some names every frame, and each is worth one log line.
    mutable std::set<std::string, std::less<>> reportedNames;
};

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end())
        return std::nullopt;
    return found - list.begin();
}

inline Affine toAffine(const Placement& placement) {
    return Affine::place({placement.x, placement.y}, -placement.rotation,
                         {placement.scaleX, placement.scaleY});
}

} // namespace engine
