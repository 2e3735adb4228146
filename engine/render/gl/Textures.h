#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Api.h"
#include "engine/render/gl/PageBand.h"

#include <utility>

namespace engine::gl {

/// A texture's name, which it deletes, in the context current then.
class Texture {
public:
    Texture() = default;
    /// A new texture, smoothed and clamped to its edges, and bound now.
    explicit Texture(const Api& api);
    Texture(Texture&& other) noexcept : api(other.api), texture(std::exchange(other.texture, 0)) {}
    Texture& operator=(Texture&& other) noexcept {
        std::swap(api, other.api);
        std::swap(texture, other.texture);
        return *this;
    }
    ~Texture();

    Uint name() const { return texture; }
    explicit operator bool() const { return texture != 0; }

private:
    const Api* api = nullptr;
    Uint texture = 0;
};

// These work on the texture bound now.

/// Gives it the pixels of those columns of the picture, repeated across its width when they are not
/// all of them. Only desktop OpenGL, which knows row lengths, is given fewer.
void fill(const Api& api, const PictureFile& picture, Columns columns);
/// Gives it the image's size and pixels.
void define(const Api& api, const Image& image);
/// Replaces the part whose top-left corner is at (x, y).
void patch(const Api& api, int x, int y, const Image& image);

/// A texture of its own that the current context draws into instead of the screen while this
/// lasts, and whose pixels it then reads.
class DrawnImage {
public:
    DrawnImage(const Api& api, PixelSize size);
    DrawnImage(const DrawnImage&) = delete;
    DrawnImage& operator=(const DrawnImage&) = delete;
    ~DrawnImage();

    /// False when the context cannot draw into such a texture, and draws where it did before.
    bool ready() const { return framebuffer != 0; }
    /// Its pixels as drawn: the top row first, which is the row at y = 0 of what drew them.
    Image read() const;

private:
    const Api& api;
    PixelSize size;
    Texture texture;
    Uint framebuffer = 0;
    Int before = 0; ///< The framebuffer bound before.
};

} // namespace engine::gl
