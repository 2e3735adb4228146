#pragma once

#include "engine/desktop/TextureLoader.h"
#include "engine/desktop/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/QuadPainter.h"
#include "engine/render/gl/Textures.h"

#include <optional>
#include <span>

namespace engine {

class GlTexture;

/// Draws on the GPU, through the engine's own OpenGL: one call for each batch.
class GlRenderer : public Renderer {
public:
    /// Comes before anything else. Throws `StartupError`.
    void open(Window::Kind kind, const std::string& title, PixelSize frame,
              const ContextAttributes& attributes, std::optional<gl::Profile> profile = {});

    int maxTextureSize() const override;
    std::unique_ptr<Texture> createTexture(const Image& image) override;
    std::unique_ptr<Texture> loadTexture(const std::string& path) override;
    /// Draws the frame for `showFrame`.
    void drawFrame(const DrawList& list) override;
    /// Shows the frame drawn last, unless it has been shown.
    void showFrame();
    Image drawImage(const DrawList& list, PixelSize size) override;

    const Window& surface() const { return *window; }

private:
    friend class GlTexture;

    void draw(const DrawList& list, PixelSize target, const gl::Area& area, Opacity background,
              bool upright);
    void drawInBands(GlTexture& page, std::span<const Vertex> corners, std::size_t firstQuad);
    /// Has the rasteriser compile its code for the first frame, and map the memory that the frame
    /// is drawn in, ahead of it: that takes about as long as the loader takes to fill a large page.
    void warmUp();

    std::unique_ptr<Window> window;
    std::optional<gl::QuadPainter> painter;
    std::unique_ptr<TextureLoader> loader; ///< Goes before the window.
    bool onScreen = false;
    bool framePending = false; ///< Drawn, and not yet shown.
    /// Drawn by `warmUp`. Made before the loader fills anything, as making a texture waits for it.
    std::vector<gl::Texture> warmUpTextures;
};

} // namespace engine
