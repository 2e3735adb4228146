#pragma once

#include "engine/render/SpriteFrame.h"

#include <string_view>
#include <vector>

namespace engine {

/// The frames of one sheet.
struct SpriteSheet {
    std::vector<SpriteFrame> frames;
};

/// Reads a sheet's property list and loads its textures. Throws `AssetError`.
SpriteSheet readSpriteSheet(std::string_view file);

} // namespace engine
