#include "engine/desktop/SdlRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ranges>
#include <span>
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

/// A page smaller than this is held whole: a band of it would save less than being read again for
/// a sprite beyond the band costs.
constexpr std::size_t bandedBytes = std::size_t{4} << 20;

int bytesPerRow(const Image& image) {
    return image.size.width * static_cast<int>(sizeof(Premultiplied));
}

/// The columns that texture coordinates from `left` to `right` across a page of that width lie
/// in; beyond the page, they reach a column past its edge.
Columns columnsOf(float left, float right, int width) {
    const auto column = [&](float across) {
        return std::clamp(across * static_cast<float>(width), -1.0F, static_cast<float>(width) + 1);
    };
    return {static_cast<int>(std::floor(column(std::min(left, right)))),
            static_cast<int>(std::ceil(column(std::max(left, right))))};
}

} // namespace

/// One from a file is read as soon as it is known, and filled by the loader; until then the
/// renderer's texture is one pixel large, and the loader gives it its size. Once its pixels have
/// been let go, it is read again when it is next drawn.
///
/// Under desktop OpenGL, a large page whose width is a power of two is filled only once a frame or
/// a sprite says which of its columns are drawn, and with the band of them from `bandFor` alone.
/// What is drawn or asked for beyond that band later gets a band of its own, in a texture of its
/// own, until the bands would take as much memory as the page: it is then filled whole.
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
        dropOtherBands();
    }

    void write(int x, int y, const Image& patch) override {
        comeBack();
        cover({0, size.width});
        finishLoading();
        if (name != 0)
            withBound([&] { renderer->filling->patch(x, y, patch); });
        else
            copy(x, y, patch);
    }

    /// A sprite of it has been made: what has been let go is read again ahead of its drawing, and
    /// the columns held take in the sprite's.
    void prepare(const TextureArea& area) override {
        comeBack();
        cover(columnsOf(area.left, area.right, size.width));
    }

    void release() override {
        if (!renderer || failed || released)
            return;
        if (picture)
            renderer->loader->forget(*std::exchange(picture, nullptr));
        texture = nullptr;
        name = 0;
        released = true;
        drawn = {};
        dropOtherBands();
    }

    /// Null when the file turned out to be malformed.
    SDL_Texture* handle() {
        comeBack();
        finishLoading();
        return texture.get();
    }

    /// It is to be drawn now, with these corners.
    void hurry(std::span<const Vertex> corners) {
        comeBack();
        if (banded && (picture || inBands())) {
            for (std::size_t quad = 0; quad < corners.size() / DrawList::verticesPerQuad; ++quad)
                cover(columnsOfQuad(corners, quad));
        }
        if (picture)
            renderer->loader->hurry(*picture);
    }

    /// Held in bands rather than whole, once `handle` has given the first.
    bool inBands() const { return banded && held.count() < size.width; }

    /// The columns of the page that the quad of these corners draws.
    Columns columnsOfQuad(std::span<const Vertex> corners, std::size_t quad) const {
        const auto [left, right] = std::ranges::minmax(
            corners.subspan(quad * DrawList::verticesPerQuad, DrawList::verticesPerQuad) |
            std::views::transform([](const Vertex& corner) { return corner.texturePosition.x; }));
        return columnsOf(left, right, size.width);
    }

    /// The band that draws these columns: -1 for the first, else one of the others.
    std::optional<int> bandOf(Columns columns) const {
        if (drawsAsPage(held, size.width, columns))
            return -1;
        for (std::size_t band = 0; band < otherBands.size(); ++band) {
            if (drawsAsPage(otherBands[band].held, size.width, columns))
                return static_cast<int>(band);
        }
        return std::nullopt;
    }

    /// That band's texture, filled; null when its file turned out to be malformed.
    SDL_Texture* bandTexture(int band) {
        if (band < 0)
            return handle();
        Band& other = otherBands[static_cast<std::size_t>(band)];
        if (other.picture) {
            const TextureLoader::Loaded loaded = renderer->loader->finish(
                *other.picture, [&](const PictureFile& file, Columns columns) {
                    withBound(other.texture.get(), [&] { renderer->filling->fill(file, columns); });
                });
            other.picture.reset();
            if (!loaded.error.empty())
                other.texture = nullptr;
            else if (loaded.filledElsewhere)
                withBound(other.texture.get(), [] {});
        }
        return other.texture.get();
    }

    /// What texture coordinates across the page are multiplied by to sample that band.
    float acrossScale(int band) const {
        const Columns columns = band < 0 ? held : otherBands[static_cast<std::size_t>(band)].held;
        return static_cast<float>(size.width / columns.count());
    }

private:
    void startLoading() {
        if (renderer->filling) {
            texture = makeTexture(renderer->window->context(), {1, 1}, SDL_TEXTUREACCESS_STATIC);
            withBound([&] { name = renderer->filling->bound(); });
        }
        banded = name != 0 && renderer->bandDrawing &&
                 std::has_single_bit(static_cast<unsigned>(size.width)) &&
                 static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                         sizeof(Premultiplied) >=
                     bandedBytes;
        held = banded ? bandFor(size.width, drawn) : Columns{0, size.width};
        // Read at once, it waits to be filled until what is drawn of it is known.
        awaitingColumns = banded && drawn.empty();
        picture =
            renderer->loader->add(path, name, awaitingColumns ? std::nullopt : std::optional(held));
    }

    /// These columns are to be drawn: the bands held take them in.
    void cover(Columns columns) {
        if (!banded || columns.empty())
            return;
        // Until its filling begins, the first band takes in all that is drawn.
        if (picture && (awaitingColumns || !drawsAsPage(held, size.width, columns))) {
            const Columns needed = bandFor(size.width, drawn.merged(columns));
            if (renderer->loader->fillInstead(*picture, needed)) {
                drawn = drawn.merged(columns);
                held = needed;
                awaitingColumns = false;
                return;
            }
        }
        awaitingColumns = false;
        if (bandOf(columns))
            return;
        const Columns band = bandFor(size.width, columns);
        int bandColumns = held.count() + band.count();
        for (const Band& other : otherBands)
            bandColumns += other.held.count();
        if (bandColumns < size.width) {
            Band& other = otherBands.emplace_back();
            other.held = band;
            other.texture =
                makeTexture(renderer->window->context(), {1, 1}, SDL_TEXTUREACCESS_STATIC);
            unsigned otherName = 0;
            withBound(other.texture.get(), [&] { otherName = renderer->filling->bound(); });
            other.picture = renderer->loader->add(path, otherName, band);
            renderer->loader->hurry(*other.picture);
        } else {
            // As many bands would hold as much as the page, which is filled whole instead.
            dropOtherBands();
            if (picture)
                renderer->loader->forget(*std::exchange(picture, nullptr));
            texture = nullptr;
            name = 0;
            drawn = {0, size.width};
            startLoading();
        }
    }

    void dropOtherBands() {
        for (Band& other : otherBands) {
            if (other.picture)
                renderer->loader->forget(*other.picture);
        }
        otherBands.clear();
    }

    /// Reads the file again, once its pixels have been let go.
    void comeBack() {
        if (std::exchange(released, false))
            startLoading();
    }

    void finishLoading() {
        if (!picture)
            return;
        const TextureLoader::Loaded loaded = renderer->loader->finish(
            *picture, [&](const PictureFile& file, Columns columns) { fill(file, columns); });
        picture.reset();
        if (!loaded.error.empty()) {
            warn("%s: %s", path.c_str(), loaded.error.c_str());
            texture = nullptr;
            failed = true;
        } else if (loaded.filledElsewhere) {
            withBound([] {}); // Another context's change shows in this one once it is bound again.
        }
    }

    void fill(const PictureFile& file, Columns columns) {
        if (name != 0) {
            withBound([&] { renderer->filling->fill(file, columns); });
        } else {
            texture = makeTexture(renderer->window->context(), size, SDL_TEXTUREACCESS_STATIC);
            copy({0, 0, file.size().width, file.size().height}, file.pixels());
        }
    }

    /// Works on the texture in the renderer's context, which knows then what is bound.
    template <class Work>
    void withBound(Work&& work) {
        withBound(texture.get(), std::forward<Work>(work));
    }

    template <class Work>
    static void withBound(SDL_Texture* bound, Work&& work) {
        if (bound && SDL_GL_BindTexture(bound, nullptr, nullptr) == 0) {
            work();
            SDL_GL_UnbindTexture(bound);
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
    bool banded = false;                             ///< May hold a band of the page.
    bool awaitingColumns = false;                    ///< The loader is to be told them.
    Columns held;  ///< Of the page, in the texture, or on their way.
    Columns drawn; ///< Since it was read, what the first band was to hold.
    OwnedTexture texture;

    /// Of the page, beyond the first band.
    struct Band {
        Columns held;
        OwnedTexture texture;
        std::shared_ptr<TextureLoader::Picture> picture; ///< Until it has been filled.
    };
    std::vector<Band> otherBands;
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
    if (filling && filling->desktop) {
        using Pointer = void APIENTRY(GLint, GLenum, GLsizei, const void*);
        const BandDrawing calls{
            reinterpret_cast<Pointer*>(SDL_GL_GetProcAddress("glVertexPointer")),
            reinterpret_cast<Pointer*>(SDL_GL_GetProcAddress("glColorPointer")),
            reinterpret_cast<Pointer*>(SDL_GL_GetProcAddress("glTexCoordPointer")),
            reinterpret_cast<void(APIENTRY*)(GLenum, GLint, GLsizei)>(
                SDL_GL_GetProcAddress("glDrawArrays")),
            reinterpret_cast<void(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glEnableClientState")),
            reinterpret_cast<void(APIENTRY*)(GLenum)>(
                SDL_GL_GetProcAddress("glDisableClientState"))};
        if (calls.vertexPointer && calls.colorPointer && calls.texCoordPointer &&
            calls.drawArrays && calls.enableClientState && calls.disableClientState)
            bandDrawing = calls;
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

    const auto cornersOf = [&](const DrawList::Batch& batch) {
        return list.vertices().subspan(batch.firstQuad * DrawList::verticesPerQuad,
                                       batch.quadCount * DrawList::verticesPerQuad);
    };
    // Whatever this picture still lacks goes ahead of what is only known.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture)
            static_cast<SdlTexture*>(batch.texture)->hurry(cornersOf(batch));
    }
    for (const DrawList::Batch& batch : list.batches()) {
        auto* const wanted = static_cast<SdlTexture*>(batch.texture);
        SDL_Texture* texture = wanted ? wanted->handle() : nullptr;
        if (wanted && !texture)
            continue;
        const std::span<const Vertex> corners = cornersOf(batch);
        if (wanted && wanted->inBands())
            drawInBands(*wanted, corners);
        else
            SDL_RenderGeometry(context, texture,
                               reinterpret_cast<const SDL_Vertex*>(corners.data()),
                               static_cast<int>(corners.size()), indicesFor(batch.quadCount),
                               static_cast<int>(batch.quadCount * cornersOfTwoTriangles.size()));
    }
}

void SdlRenderer::drawInBands(SdlTexture& page, std::span<const Vertex> corners) {
    // In order, a run of quads of one band at a time.
    const std::size_t quads = corners.size() / DrawList::verticesPerQuad;
    std::size_t first = 0;
    std::optional<int> band;
    for (std::size_t quad = 0; quad <= quads; ++quad) {
        const std::optional<int> next =
            quad < quads ? page.bandOf(page.columnsOfQuad(corners, quad)) : std::nullopt;
        if (quad > first && (quad == quads || next != band)) {
            SDL_Texture* texture = band ? page.bandTexture(*band) : nullptr;
            const std::size_t count = quad - first;
            if (texture)
                drawFromBand(texture,
                             corners.subspan(first * DrawList::verticesPerQuad,
                                             count * DrawList::verticesPerQuad),
                             {indicesFor(count), count * cornersOfTwoTriangles.size()},
                             page.acrossScale(*band));
        }
        if (quad == first || next != band) {
            first = quad;
            band = next;
        }
    }
}

void SdlRenderer::drawFromBand(SDL_Texture* texture, std::span<const Vertex> corners,
                               std::span<const int> indices, float scale) {
    // The renderer takes no texture coordinates beyond the texture's edges, which are what a band
    // repeated across its page is sampled at. A triangle without area has the renderer take up
    // the state that it draws this texture in; the triangles then go by the same way as its own,
    // with their coordinates multiplied by the power of two, which changes no digit but the
    // exponent.
    SDL_Renderer* context = window->context();
    const std::array<SDL_Vertex, 3> nothing{};
    SDL_RenderGeometry(context, texture, nothing.data(), 3, nullptr, 0);
    SDL_RenderFlush(context);
    constexpr float fromByte = 1.0F / 255.0F;
    bandVertices.clear();
    for (const int index : indices) {
        const Vertex& corner = corners[static_cast<std::size_t>(index)];
        bandVertices.push_back({{corner.position.x, corner.position.y},
                                {corner.color.r * fromByte, corner.color.g * fromByte,
                                 corner.color.b * fromByte, corner.color.a * fromByte},
                                {corner.texturePosition.x * scale, corner.texturePosition.y}});
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(BandVertex));
    constexpr std::array arrays{GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
    for (const GLenum array : arrays)
        bandDrawing->enableClientState(array);
    const BandVertex& first = bandVertices.front();
    bandDrawing->vertexPointer(std::tuple_size_v<decltype(first.position)>, GL_FLOAT, stride,
                               first.position.data());
    bandDrawing->colorPointer(std::tuple_size_v<decltype(first.color)>, GL_FLOAT, stride,
                              first.color.data());
    bandDrawing->texCoordPointer(std::tuple_size_v<decltype(first.texturePosition)>, GL_FLOAT,
                                 stride, first.texturePosition.data());
    bandDrawing->drawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(indices.size()));
    // As the renderer leaves them between its draws.
    for (const GLenum array : arrays)
        bandDrawing->disableClientState(array);
}

const int* SdlRenderer::indicesFor(std::size_t quadCount) {
    for (std::size_t quad = quadIndices.size() / cornersOfTwoTriangles.size(); quad < quadCount;
         ++quad)
        for (const int corner : cornersOfTwoTriangles)
            quadIndices.push_back(static_cast<int>(quad * DrawList::verticesPerQuad) + corner);
    return quadIndices.data();
}

} // namespace engine
