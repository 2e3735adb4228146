#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Alpha is straight, not multiplied into the colour.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle around all that is not transparent; empty if nothing is.
    PixelRect inkBounds() const;
    Bitmap cropped(const PixelRect& rect) const;

    /// Copies `picture` to (x, y) and repeats its outermost pixels `extrusion` times around it.
    void paste(const Bitmap& picture, int x, int y, int extrusion = 0);
};

class Outputs;

std::string encodePng(const Bitmap& bitmap);

/// Writes the picture as a PNG at `pngPath`, and beside it the same pixels ready for the renderer.
void writePicture(Outputs& outputs, const std::string& pngPath, const Bitmap& bitmap);

} // namespace bake
