#include "engine/desktop/SdlRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <utility>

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

/// One from a file is read as soon as it is known, and filled by the loader; until then the
/// renderer's texture is one pixel large, and the loader gives it its size. Once its pixels have
/// been let go, it is read again when it is next drawn.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* context, const Image& image) : Texture(image.size) {
        texture = makeTexture(context, size, SDL_TEXTUREACCESS_STATIC);
        copy(0, 0, image);
    }

    SdlTexture(SdlRenderer& owner, const std::string& file)
        : Texture(readPngSize(file)), renderer(&owner), path(file) {
        startLoading();
    }

    ~SdlTexture() override {
        if (picture)
            renderer->loader->forget(*picture);
    }

    void write(int x, int y, const Image& patch) override {
        comeBack();
        finishLoading();
        if (name != 0)
            withBound([&] { renderer->filling->patch(x, y, patch); });
        else
            copy(x, y, patch);
    }

    /// A sprite of it has been made: what has been let go is read again ahead of its drawing.
    void prepare() override { comeBack(); }

    void release() override {
        if (!renderer || failed || released)
            return;
        if (picture)
            renderer->loader->forget(*std::exchange(picture, nullptr));
        texture = nullptr;
        name = 0;
        released = true;
    }

    /// Null when the file turned out to be malformed.
    SDL_Texture* handle() {
        comeBack();
        finishLoading();
        return texture.get();
    }

    /// It is to be drawn now.
    void hurry() {
        comeBack();
        if (picture)
            renderer->loader->hurry(*picture);
    }

private:
    void startLoading() {
        if (renderer->filling) {
            texture = makeTexture(renderer->window->context(), {1, 1}, SDL_TEXTUREACCESS_STATIC);
            withBound([&] { name = renderer->filling->bound(); });
        }
        picture = renderer->loader->add(path, name);
    }

    /// Reads the file again, once its pixels have been let go.
    void comeBack() {
        if (std::exchange(released, false))
            startLoading();
    }

    void finishLoading() {
        if (!picture)
            return;
        const TextureLoader::Loaded loaded =
            renderer->loader->finish(*picture, [&](const PictureFile& file) { fill(file); });
        picture.reset();
        if (!loaded.error.empty()) {
            warn("%s: %s", path.c_str(), loaded.error.c_str());
            texture = nullptr;
            failed = true;
        } else if (loaded.filledElsewhere) {
            withBound([] {}); // Another context's change shows in this one once it is bound again.
        }
    }

    void fill(const PictureFile& file) {
        if (name != 0) {
            withBound([&] { renderer->filling->fill(file); });
        } else {
            texture = makeTexture(renderer->window->context(), size, SDL_TEXTUREACCESS_STATIC);
            copy({0, 0, file.size().width, file.size().height}, file.pixels());
        }
    }

    /// Works on the texture in the renderer's context, which knows then what is bound.
    template <class Work>
    void withBound(Work&& work) {
        if (texture && SDL_GL_BindTexture(texture.get(), nullptr, nullptr) == 0) {
            work();
            SDL_GL_UnbindTexture(texture.get());
        }
    }

    void copy(int x, int y, const Image& image) {
        copy({x, y, image.size.width, image.size.height}, image.pixels.data());
    }

    void copy(const SDL_Rect& place, const Premultiplied* pixels) {
        if (texture)
            SDL_UpdateTexture(texture.get(), &place, pixels,
                              place.w * static_cast<int>(sizeof(Premultiplied)));
    }

    SdlRenderer* renderer = nullptr;
    std::string path;
    std::shared_ptr<TextureLoader::Picture> picture; ///< Until it has been loaded.
    unsigned name = 0;                               ///< Its OpenGL name, when the loader fills it.
    bool released = false;                           ///< Its pixels have been let go.
    bool failed = false;                             ///< Has had its log line, and draws nothing.
    OwnedTexture texture;
};

void SdlRenderer::open(Window::Kind kind, const std::string& title, PixelSize frame,
                       const ContextAttributes& attributes) {
    window = std::make_unique<Window>(kind, title, frame, attributes);
    onScreen = kind == Window::Kind::OnScreen;
    SDL_SetRenderDrawBlendMode(window->context(), premultipliedBlending());
    filling = TextureFilling::of(window->context());
    if (filling) {
        finishDrawing = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFinish"));
        startDrawing = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    loader = std::make_unique<TextureLoader>(window->surface(), filling);
    if (onScreen) {
        // Of both kinds of side, as the rasteriser's code for a power of two differs.
        for (const PixelSize size : {PixelSize{1, 1}, PixelSize{3, 3}}) {
            OwnedTexture texture = makeTexture(window->context(), size, SDL_TEXTUREACCESS_STATIC);
            const Image transparent(size);
            if (texture)
                SDL_UpdateTexture(texture.get(), nullptr, transparent.pixels.data(),
                                  bytesPerRow(transparent));
            warmUpTextures.push_back(std::move(texture));
        }
    }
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
    auto texture = std::make_unique<SdlTexture>(*this, path);
    // The loader fills it meanwhile.
    if (!warmUpTextures.empty())
        warmUp();
    return texture;
}

void SdlRenderer::warmUp() {
    // A few pixels in the corner, which the first frame clears, as it clears all.
    SDL_Renderer* context = window->context();
    std::array<SDL_Vertex, 4> corners{};
    corners[1].position = {3, 0};
    corners[2].position = {3, 3};
    corners[3].position = {0, 3};
    corners[1].tex_coord = {1, 0};
    corners[2].tex_coord = {1, 1};
    corners[3].tex_coord = {0, 1};
    for (SDL_Vertex& corner : corners)
        corner.color = {255, 255, 255, 255};
    // And the whole frame, so that the memory that the first frame is drawn in has been mapped.
    SDL_SetRenderDrawColor(context, 0, 0, 0, 0);
    SDL_RenderClear(context);
    for (const auto& texture : warmUpTextures)
        SDL_RenderGeometry(context, texture.get(), corners.data(), 4, indicesFor(1), 6);
    SDL_RenderGeometry(context, nullptr, corners.data(), 4, indicesFor(1), 6); // Untextured.
    SDL_RenderFlush(context);
    // The code is compiled by now; the rasteriser draws while the game goes on.
    if (startDrawing)
        startDrawing();
    warmUpTextures.clear();
}

void SdlRenderer::drawFrame(const DrawList& list) {
    if (!onScreen)
        return;
    draw(list, opaque);
    // It is drawn to its last pixel now, so that when it is due, showing it only copies it to the
    // screen, and takes as long every time.
    SDL_RenderFlush(window->context());
    if (finishDrawing)
        finishDrawing();
    framePending = true;
}

void SdlRenderer::showFrame() {
    if (std::exchange(framePending, false))
        SDL_RenderPresent(window->context());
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

    // Whatever this picture still lacks goes ahead of what is only known.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture)
            static_cast<SdlTexture*>(batch.texture)->hurry();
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
