#pragma once

#include "engine/core/StringMap.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The pictures that skeletons and particles are made of, by name.
struct Atlas {
    /// Throws `AssetError` when there is none of that name.
    const SpriteFrame& region(std::string_view name) const;

    StringMap<SpriteFrame> regions;
};

/// Cached. Null when the atlas or one of its pages is missing or malformed.
std::shared_ptr<const Atlas> loadAtlas(std::string_view file);

} // namespace engine
