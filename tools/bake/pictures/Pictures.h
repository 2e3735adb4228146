#pragma once

#include "tools/bake/core/Oven.h"

#include <map>
#include <string>

namespace bake {

/// A picture's canvas in the coordinates of its drawing: x runs right, y runs down, and (0, 0) is
/// the pivot. An attachment that puts the pivot on its bone is `width` by `height` at
/// (centreX, -centreY).
struct Canvas {
    double left = 0, top = 0, width = 0, height = 0;

    double centreX() const { return left + width / 2; }
    double centreY() const { return top + height / 2; }
};

/// What the sheets hold, for the stages that refer to pictures.
struct PictureIndex {
    /// By destination ("s1", "s2", "s3", "image"), then by name (without ".png").
    std::map<std::string, std::map<std::string, Canvas>> canvases;

    /// Null when there is no such picture.
    const Canvas* find(const std::string& destination, const std::string& name) const;

    /// Changes when a name or a canvas does, not when a drawing is retouched.
    Fingerprint fingerprint() const;
};

/// Draws every SVG sheet and adds the jobs for the atlases and plain images.
PictureIndex bakePictures(Oven& oven);

} // namespace bake
