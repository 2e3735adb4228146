#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"

#include <memory>

namespace engine {

class DrawList;

/// An image that the renderer can draw.
class Texture {
public:
    explicit Texture(PixelSize pixelSize) : size(pixelSize) {}
    virtual ~Texture() = default;

    /// Replaces the part whose top-left corner is at (x, y).
    virtual void write(int x, int y, const Image& patch) = 0;

    /// That area of it is about to be drawn: a picture from a file may start being read.
    virtual void prepare(const TextureArea& /*area*/) {}
    /// Lets go of the pixels of a picture that was read from a file; drawing it again reads the
    /// file anew. A texture that was made from pixels keeps them.
    virtual void release() {}

    const PixelSize size;
};

/// The back end's way of drawing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int maxTextureSize() const = 0;
    virtual std::unique_ptr<Texture> createTexture(const Image& image) = 0;
    /// Throws `AssetError`.
    virtual std::unique_ptr<Texture> loadTexture(const std::string& path) = 0;

    /// Draws on black and shows the result.
    virtual void drawFrame(const DrawList& list) = 0;
    /// Draws on a transparent image instead of the screen.
    virtual Image drawImage(const DrawList& list, PixelSize size) = 0;
};

} // namespace engine
