#pragma once

#include "tools/bake/core/Bitmap.h"
#include "tools/bake/pictures/Sheets.h"

namespace bake {

struct Painting {
    Canvas canvas;
    std::vector<Bitmap> bitmaps; ///< the whole canvas at each of `resolutions`
};

Painting paint(const Drawing& drawing);

} // namespace bake
