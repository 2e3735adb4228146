#pragma once

#include "engine/desktop/TextureLoader.h"
#include "engine/desktop/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <array>
#include <span>

namespace engine {

class SdlTexture;

/// Draws on the GPU: one call for each batch. All colours are premultiplied, so one blend mode
/// serves both ordinary and additive drawing and only a change of texture ends a batch.
class SdlRenderer : public Renderer {
public:
    /// Comes before anything else. Throws `StartupError`.
    void open(Window::Kind kind, const std::string& title, PixelSize frame,
              const ContextAttributes& attributes);

    int maxTextureSize() const override;
    std::unique_ptr<Texture> createTexture(const Image& image) override;
    std::unique_ptr<Texture> loadTexture(const std::string& path) override;
    /// Draws the frame for `showFrame`.
    void drawFrame(const DrawList& list) override;
    /// Shows the frame drawn last, unless it has been shown.
    void showFrame();
    Image drawImage(const DrawList& list, PixelSize size) override;

private:
    friend class SdlTexture;

    void draw(const DrawList& list, Opacity backgroundOpacity);
    void drawInBands(SdlTexture& page, std::span<const Vertex> corners);
    void drawFromBand(SDL_Texture* texture, std::span<const Vertex> corners,
                      std::span<const int> indices, float scale);
    /// Has the rasteriser compile its code for the first frame, and map the memory that the frame
    /// is drawn in, ahead of it: that takes about as long as the loader takes to fill a large page.
    void warmUp();
    const int* indicesFor(std::size_t quadCount);

    std::unique_ptr<Window> window;
    std::optional<TextureFilling> filling;
    std::unique_ptr<TextureLoader> loader; ///< Goes before the window.
    bool onScreen = false;
    bool framePending = false; ///< Drawn, and not yet shown.
    void(APIENTRY* finishDrawing)() = nullptr;
    void(APIENTRY* startDrawing)() = nullptr; ///< Without waiting for the end.
    std::vector<int> quadIndices;
    /// The OpenGL calls that draw from a texture that holds a band of its page.
    struct BandDrawing {
        void(APIENTRY* vertexPointer)(GLint, GLenum, GLsizei, const void*);
        void(APIENTRY* colorPointer)(GLint, GLenum, GLsizei, const void*);
        void(APIENTRY* texCoordPointer)(GLint, GLenum, GLsizei, const void*);
        void(APIENTRY* drawArrays)(GLenum, GLint, GLsizei);
        void(APIENTRY* enableClientState)(GLenum);
        void(APIENTRY* disableClientState)(GLenum);
    };
    /// Only under desktop OpenGL, whose renderer draws from arrays in memory.
    std::optional<BandDrawing> bandDrawing;
    /// A corner as the renderer gives it to OpenGL: colour in fractions of one.
    struct BandVertex {
        std::array<float, 2> position;
        std::array<float, 4> color;
        std::array<float, 2> texturePosition;
    };
    std::vector<BandVertex> bandVertices;
    /// Drawn by `warmUp`. Made before the loader fills anything, as making a texture waits for it.
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> warmUpTextures;
};

} // namespace engine
