#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

/// The bytes of a picture copied into its texture at a time.
constexpr std::size_t fillingBand = std::size_t{1} << 20;

/// Sets the row alignment for uploads while it lasts: rows of two bytes a pixel need not start on
/// four.
class Alignment {
public:
    Alignment(const Api& gl, Int bytes) : api(gl) {
        api.getIntegerv(unpackAlignment, &before);
        api.pixelStorei(unpackAlignment, bytes);
    }
    Alignment(const Alignment&) = delete;
    Alignment& operator=(const Alignment&) = delete;
    ~Alignment() { api.pixelStorei(unpackAlignment, before); }

private:
    const Api& api;
    Int before = 4;
};

} // namespace

Texture::Texture(const Api& gl) : api(&gl) {
    api->genTextures(1, &texture);
    api->bindTexture(texture2d, texture);
    api->texParameteri(texture2d, textureMinFilter, static_cast<Int>(linear));
    api->texParameteri(texture2d, textureMagFilter, static_cast<Int>(linear));
    api->texParameteri(texture2d, textureWrapS, static_cast<Int>(clampToEdge));
    api->texParameteri(texture2d, textureWrapT, static_cast<Int>(clampToEdge));
}

Texture::~Texture() {
    if (texture != 0)
        api->deleteTextures(1, &texture);
}

void fill(const Api& api, const PictureFile& picture, Columns columns) {
    const PixelSize size = picture.size();
    const bool band = api.desktop() && columns.count() < size.width;
    if (!band)
        columns = {0, size.width};
    if (band)
        api.pixelStorei(unpackRowLength, size.width);
    // Stored as grey and alpha, the texture samples to the same red, green, blue and alpha.
    const Enum format = picture.grey() ? luminanceAlpha : rgba;
    const Enum storedAs = !api.desktop() ? format : picture.grey() ? luminance8Alpha8 : rgba8;
    const Alignment alignment(api, static_cast<Int>(picture.bytesPerPixel()));
    api.texImage2D(texture2d, 0, static_cast<Int>(storedAs), columns.count(), size.height, 0,
                   format, unsignedByte, nullptr);
    api.texParameteri(texture2d, textureWrapS, static_cast<Int>(band ? repeat : clampToEdge));
    // Each column at its place across the page, modulo the texture's width: the band's first
    // columns go to the texture's right, unless the band starts on a multiple of its width.
    const int width = columns.count();
    const int offset = columns.first % width;
    const std::array<std::array<int, 3>, 2> parts{
        {{offset, columns.first, width - offset}, {0, columns.first + width - offset, offset}}};
    // A band of rows at a time, so that a page is not in memory twice.
    const std::size_t rowBytes = picture.bytesPerPixel() * static_cast<std::size_t>(size.width);
    const int bandRows = std::max(1, static_cast<int>(fillingBand / rowBytes));
    for (int row = 0; row < size.height; row += bandRows) {
        const int rows = std::min(bandRows, size.height - row);
        const std::byte* const pixels = picture.rows(row, rows);
        for (const auto& [inTexture, onPage, count] : parts) {
            if (count > 0)
                api.texSubImage2D(texture2d, 0, inTexture, row, count, rows, format, unsignedByte,
                                  pixels +
                                      picture.bytesPerPixel() * static_cast<std::size_t>(onPage));
        }
    }
    if (band)
        api.pixelStorei(unpackRowLength, 0);
}

void define(const Api& api, const Image& image) {
    const Alignment alignment(api, sizeof(Premultiplied));
    api.texImage2D(texture2d, 0, static_cast<Int>(api.desktop() ? rgba8 : rgba), image.size.width,
                   image.size.height, 0, rgba, unsignedByte, image.pixels.data());
}

void patch(const Api& api, int x, int y, const Image& image) {
    const Alignment alignment(api, sizeof(Premultiplied));
    api.texSubImage2D(texture2d, 0, x, y, image.size.width, image.size.height, rgba, unsignedByte,
                      image.pixels.data());
}

DrawnImage::DrawnImage(const Api& gl, PixelSize drawnSize) : api(gl), size(drawnSize), texture(gl) {
    api.texImage2D(texture2d, 0, static_cast<Int>(api.desktop() ? rgba8 : rgba), size.width,
                   size.height, 0, rgba, unsignedByte, nullptr);
    api.getIntegerv(framebufferBinding, &before);
    api.genFramebuffers(1, &framebuffer);
    api.bindFramebuffer(gl::framebuffer, framebuffer);
    api.framebufferTexture2D(gl::framebuffer, colorAttachment0, texture2d, texture.name(), 0);
    if (api.checkFramebufferStatus(gl::framebuffer) != framebufferComplete) {
        api.bindFramebuffer(gl::framebuffer, static_cast<Uint>(before));
        api.deleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
}

DrawnImage::~DrawnImage() {
    if (!ready())
        return;
    api.bindFramebuffer(gl::framebuffer, static_cast<Uint>(before));
    api.deleteFramebuffers(1, &framebuffer);
}

Image DrawnImage::read() const {
    Image image(size);
    Int alignment = 4;
    api.getIntegerv(packAlignment, &alignment);
    api.pixelStorei(packAlignment, sizeof(Premultiplied));
    api.readPixels(0, 0, size.width, size.height, rgba, unsignedByte, image.pixels.data());
    api.pixelStorei(packAlignment, alignment);
    return image;
}

} // namespace engine::gl
