#pragma once

#include "tools/bake/core/Bitmap.h"

#include <string>
#include <vector>

namespace bake {

/// A picture without its empty margins.
struct Cutout {
    struct Placing {
        PixelRect kept; ///< within the whole picture
        int fullWidth = 0, fullHeight = 0;
    };
    Placing placing;
    Bitmap bitmap;
};

Cutout cutOut(const Bitmap& picture);

// How a sheet's cutouts wait in the cache for the atlases.
std::string compress(const std::vector<Cutout>& cutouts);
std::vector<Cutout> decompress(const std::string& bytes);

} // namespace bake
