#pragma once

#include "engine/render/Rgba.h"
#include "engine/render/SpriteFrame.h"

#include <string_view>

namespace engine {

/// The contents of a particle file. docs/asset-formats.md explains each value.
struct Effect {
    /// A value that differs from particle to particle.
    struct Spread {
        float draw() const;

        float middle = 0;
        float variance = 0;
    };

    SpriteFrame picture;
    int count = 0;
    float duration = 0;
    Spread life;

    Spread x;
    Spread y;
    Spread angle;
    Spread speed;
    Vec2 gravity;
    float drag = 0;

    Spread startSize;
    float endSize = 0;
    Spread rotation;
    Spread spin;
    bool alignToMotion = false;

    Rgba startColor = opaqueWhite;
    Rgba endColor = opaqueWhite;
    bool additive = false;
};

/// Cached. Null when the file or its atlas is missing or malformed.
std::shared_ptr<const Effect> loadEffect(std::string_view file);

} // namespace engine
