#include "engine/desktop/SdlRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <array>
#include <future>

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, texturePosition) == offsetof(SDL_Vertex, tex_coord),
              "the draw list goes to SDL as it is");

constexpr std::array cornersOfTwoTriangles{0, 1, 2, 0, 2, 3};

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

OwnedTexture makeTexture(SDL_Renderer* context, PixelSize size, SDL_TextureAccess access) {
    OwnedTexture texture(
        SDL_CreateTexture(context, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (texture)
        SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
    else
        warn("cannot make a texture of %i x %i: %s", size.width, size.height, SDL_GetError());
    return texture;
}

int bytesPerRow(const Image& image) {
    return image.size.width * static_cast<int>(sizeof(Premultiplied));
}

} // namespace

/// One from a file is read when a frame first draws it, decoded on a thread beside the others that
/// the frame lacks, and read again when it is drawn after it has been released.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* context, const Image& image) : Texture(image.size) {
        texture = makeTexture(context, size, SDL_TEXTUREACCESS_STATIC);
        copy(0, 0, image);
    }

    SdlTexture(SDL_Renderer* context, const std::string& file)
        : Texture(readPngSize(file)), fileContext(context), path(file) {}

    void write(int x, int y, const Image& patch) override {
        load();
        copy(x, y, patch);
    }

    void release() override {
        if (fileContext)
            texture = nullptr;
    }

    /// Null when the file turned out to be malformed.
    SDL_Texture* handle() {
        load();
        return texture.get();
    }

    void startDecoding() {
        if (fileContext && !texture && !failed && !decoding.valid())
            decoding = std::async(std::launch::async, readPng, path);
    }

private:
    void load() {
        if (!fileContext || texture || failed)
            return;
        startDecoding();
        try {
            const Image decoded = decoding.get();
            texture = makeTexture(fileContext, size, SDL_TEXTUREACCESS_STATIC);
            copy(0, 0, decoded);
        } catch (const AssetError& error) {
            warn("%s: %s", path.c_str(), error.what());
        }
        failed = !texture;
    }

    void copy(int x, int y, const Image& image) {
        const SDL_Rect place{x, y, image.size.width, image.size.height};
        if (texture)
            SDL_UpdateTexture(texture.get(), &place, image.pixels.data(), bytesPerRow(image));
    }

    SDL_Renderer* fileContext = nullptr; ///< Only for a texture read from a file.
    std::string path;
    std::future<Image> decoding;
    bool failed = false; ///< Has had its log line, and draws nothing.
    OwnedTexture texture;
};

void SdlRenderer::open(Window::Kind kind, const std::string& title, PixelSize frame,
                       const ContextAttributes& attributes) {
    window = std::make_unique<Window>(kind, title, frame, attributes);
    onScreen = kind == Window::Kind::OnScreen;
    SDL_SetRenderDrawBlendMode(window->context(), premultipliedBlending());
}

int SdlRenderer::maxTextureSize() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->context(), &info);
    return info.max_texture_width;
}

std::unique_ptr<Texture> SdlRenderer::createTexture(const Image& image) {
    return std::make_unique<SdlTexture>(window->context(), image);
}

std::unique_ptr<Texture> SdlRenderer::loadTexture(const std::string& path) {
    return std::make_unique<SdlTexture>(window->context(), path);
}

void SdlRenderer::drawFrame(const DrawList& list) {
    if (onScreen) {
        draw(list, opaque);
        SDL_RenderPresent(window->context());
    }
}

Image SdlRenderer::drawImage(const DrawList& list, PixelSize size) {
    SDL_Renderer* context = window->context();
    Image image(size);
    const OwnedTexture target = makeTexture(context, size, SDL_TEXTUREACCESS_TARGET);
    if (target && SDL_SetRenderTarget(context, target.get()) == 0) {
        draw(list, 0);
        SDL_RenderReadPixels(context, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             bytesPerRow(image));
        SDL_SetRenderTarget(context, nullptr);
    }
    return image;
}

void SdlRenderer::draw(const DrawList& list, Opacity backgroundOpacity) {
    SDL_Renderer* context = window->context();
    SDL_SetRenderDrawColor(context, 0, 0, 0, backgroundOpacity);
    SDL_RenderClear(context);

    // Whatever this picture still lacks is decoded side by side.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture)
            static_cast<SdlTexture*>(batch.texture)->startDecoding();
    }
    for (const DrawList::Batch& batch : list.batches()) {
        SDL_Texture* texture =
            batch.texture ? static_cast<SdlTexture*>(batch.texture)->handle() : nullptr;
        if (batch.texture && !texture)
            continue;
        const Vertex* first = &list.vertices()[batch.firstQuad * DrawList::verticesPerQuad];
        SDL_RenderGeometry(context, texture, reinterpret_cast<const SDL_Vertex*>(first),
                           static_cast<int>(batch.quadCount * DrawList::verticesPerQuad),
                           indicesFor(batch.quadCount),
                           static_cast<int>(batch.quadCount * cornersOfTwoTriangles.size()));
    }
}

const int* SdlRenderer::indicesFor(std::size_t quadCount) {
    for (std::size_t quad = quadIndices.size() / cornersOfTwoTriangles.size(); quad < quadCount;
         ++quad)
        for (const int corner : cornersOfTwoTriangles)
            quadIndices.push_back(static_cast<int>(quad * DrawList::verticesPerQuad) + corner);
    return quadIndices.data();
}

} // namespace engine
