#pragma once

#include "engine/skeleton/Skeleton.h"

#include <string>

namespace sheets {

struct Moment {
    std::string animation;
    float seconds = 0;
};

/// A new skeleton, as it stands at that moment.
inline engine::Skeleton* posed(const std::string& name, const char* atlas, float scale,
                               const Moment& moment) {
    auto* skeleton = engine::create<engine::Skeleton>(name + ".json", atlas, scale);
    skeleton->setAnimation(0, moment.animation, false);
    skeleton->update(moment.seconds);
    return skeleton;
}

} // namespace sheets
