#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Where a picture lies on a page, in pixels with y running down.
struct Region {
    /// Throws `AssetError` when the region leaves the page or the whole picture.
    SpriteFrame toFrame(std::string name, std::shared_ptr<Texture> page) const;

    // The pixels kept after trimming.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Where they start in the whole picture, and its size.
    int left = 0;
    int top = 0;
    int fullWidth = 0;
    int fullHeight = 0;
};

} // namespace engine
