#include "engine/render/Image.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

/// As much as any renderer takes; it keeps a nonsensical header from exhausting memory.
constexpr std::uint32_t longestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The library would start itself on first use, but not safely from several threads.
void startImageLibrary() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG); });
}

/// A surface over the image's own pixels.
Surface surfaceOver(Image& image) {
    constexpr int bytesPerPixel = sizeof(Premultiplied);
    return {SDL_CreateRGBSurfaceWithFormatFrom(
                image.pixels.data(), image.size.width, image.size.height, 8 * bytesPerPixel,
                image.size.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::uint8_t divideByAlpha(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
}

} // namespace

PixelSize readPngSize(const std::string& path) {
    constexpr std::string_view opening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    struct {
        std::array<char, opening.size()> start;
        std::uint32_t width, height;
    } header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::ranges::equal(header.start, opening))
        throw AssetError("not a PNG image");

    constexpr std::string_view ending = "IEND\xae\x42\x60\x82";
    std::array<char, ending.size()> end{};
    file.seekg(-std::ssize(end), std::ios::end).read(end.data(), end.size());
    if (!std::ranges::equal(end, ending))
        throw AssetError("the image is cut off");

    const std::uint32_t width = SDL_SwapBE32(header.width);
    const std::uint32_t height = SDL_SwapBE32(header.height);
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide)
        throw AssetError("the image has an impossible size");
    return {static_cast<int>(width), static_cast<int>(height)};
}

Image readPng(const std::string& path) {
    startImageLibrary();
    Image image(readPngSize(path));
    const Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!decoded || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0)
        throw AssetError(SDL_GetError());

    for (Premultiplied& pixel : image.pixels) {
        if (pixel.a == 0)
            pixel = {};
        else if (pixel.a != opaque)
            pixel = premultiply({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return image;
}

bool writePng(Image image, const std::string& path) {
    for (Premultiplied& pixel : image.pixels)
        if (pixel.a != 0 && pixel.a != opaque)
            pixel = {divideByAlpha(pixel.r, pixel.a), divideByAlpha(pixel.g, pixel.a),
                     divideByAlpha(pixel.b, pixel.a), pixel.a};

    startImageLibrary();
    const Surface surface = surfaceOver(image);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    warn("%s: cannot be written: %s", path.c_str(), SDL_GetError());
    return false;
}

} // namespace engine
