#pragma once

#include "tools/bake/core/Bitmap.h"
#include "tools/bake/core/Source.h"
#include "tools/bake/pictures/Sheets.h"

namespace bake {

struct Painting {
    Canvas canvas;
    std::vector<Bitmap> bitmaps; ///< the whole canvas at each of `resolutions`
};

Painting paint(const Drawing& drawing);

/// Throws `BakeError` at the first family of fonts that the styles or attributes of the source
/// name and that the system lacks: the painter would letter with another one instead, unasked.
void requireFontsOf(const Source& source);

} // namespace bake
