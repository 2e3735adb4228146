#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A part of a texture, in fractions of its size from its top-left corner.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    /// The area of the given pixels; (x, y) is their top-left corner.
    static TextureArea ofPixels(const Texture& texture, int x, int y, int width, int height);
};

/// A picture on a texture. Transparent margins may have been trimmed from it.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    TextureArea area;
    Size size;    ///< Of the untrimmed picture.
    Rect trimmed; ///< Where `area` lies within `size`, from the bottom left.

    static SpriteFrame ofWholeTexture(std::string name, std::shared_ptr<Texture> texture);
};

} // namespace engine
