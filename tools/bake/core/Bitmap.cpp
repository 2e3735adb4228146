#include "tools/bake/core/Bitmap.h"

#include "engine/core/Color.h"
#include "engine/render/ReadyForm.h"
#include "tools/bake/core/Oven.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

template <class Pixel>
std::string readyForm(engine::ReadyFormHeader header,
                      const std::vector<engine::Premultiplied>& pixels,
                      Pixel (*convert)(engine::Premultiplied)) {
    std::string bytes(sizeof header + sizeof(Pixel) * pixels.size(), '\0');
    auto* to = reinterpret_cast<Pixel*>(bytes.data() + sizeof header);
    for (const engine::Premultiplied& pixel : pixels)
        *to++ = convert(pixel);
    header.pixelHash = engine::readyFormHash(std::string_view(bytes).substr(sizeof header));
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

/// Names the PNG that it is made from.
std::string encodeReadyForm(const Bitmap& bitmap, std::string_view png) {
    std::vector<engine::Premultiplied> pixels;
    pixels.reserve(bitmap.pixels.size());
    for (const Pixel& straight : bitmap.pixels)
        pixels.push_back(engine::fromStraightAlpha({straight.red, straight.green, straight.blue},
                                                   straight.alpha));
    engine::ReadyFormHeader header;
    header.width = static_cast<std::uint32_t>(bitmap.width);
    header.height = static_cast<std::uint32_t>(bitmap.height);
    header.pngBytes = png.size();
    header.pngHash = engine::readyFormHash(png);
    const bool grey = std::ranges::all_of(pixels, [](engine::Premultiplied pixel) {
        return pixel.r == pixel.g && pixel.g == pixel.b;
    });
    if (!grey)
        return readyForm<engine::Premultiplied>(header, pixels,
                                                [](engine::Premultiplied pixel) { return pixel; });
    header.magic = engine::ReadyFormHeader::grey;
    return readyForm<engine::PremultipliedGrey>(header, pixels, [](engine::Premultiplied pixel) {
        return engine::PremultipliedGrey{pixel.r, pixel.a};
    });
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

PixelRect Bitmap::inkBounds() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).alpha > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
    Bitmap part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
    return part;
}

void Bitmap::paste(const Bitmap& picture, int x, int y, int extrusion) {
    if (picture.pixels.empty())
        return;
    for (int row = -extrusion; row < picture.height + extrusion; ++row) {
        const Pixel* from = &picture.at(0, std::clamp(row, 0, picture.height - 1));
        Pixel* to = std::fill_n(&at(x - extrusion, y + row), extrusion, from[0]);
        to = std::copy_n(from, picture.width, to);
        std::fill_n(to, extrusion, from[picture.width - 1]);
    }
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // Flat colours gain little from row filters, which also slow the game's start.
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0,
                                   nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

void writePicture(Outputs& outputs, const std::string& pngPath, const Bitmap& bitmap) {
    const std::string png = encodePng(bitmap);
    outputs.write(pngPath, png);
    outputs.write(engine::readyFormPath(pngPath), encodeReadyForm(bitmap, png));
}

} // namespace bake
