#include "engine/desktop/GlRenderer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

namespace engine {
namespace {

/// A page smaller than this is held whole: a band of it would save less than being read again for
/// a sprite beyond the band costs.
constexpr std::size_t bandedBytes = std::size_t{4} << 20;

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

/// One from a file is read as soon as it is known, and filled by the loader, which gives it its
/// size. Once its pixels have been let go, it is read again when it is next drawn.
///
/// Under desktop OpenGL, a large page whose width is a power of two is filled only once a frame or
/// a sprite says which of its columns are drawn, and with the band of them from `bandFor` alone.
/// What is drawn or asked for beyond that band later gets a band of its own, in a texture of its
/// own, until the bands would take as much memory as the page: it is then filled whole.
class GlTexture : public Texture {
public:
    GlTexture(GlRenderer& owner, const Image& image)
        : Texture(image.size), renderer(&owner), texture(api()) {
        gl::define(api(), image);
    }

    GlTexture(GlRenderer& owner, const std::string& file)
        : Texture(readPngSize(file)), renderer(&owner), path(file) {
        startLoading();
    }

    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    ~GlTexture() override {
        if (picture)
            renderer->loader->forget(*picture);
        dropOtherBands();
    }

    void write(int x, int y, const Image& patch) override {
        comeBack();
        cover({0, size.width});
        finishLoading();
        if (texture) {
            bind(texture);
            gl::patch(api(), x, y, patch);
        }
    }

    /// A sprite of it has been made: what has been let go is read again ahead of its drawing, and
    /// the columns held take in the sprite's.
    void prepare(const TextureArea& area) override {
        comeBack();
        cover(columnsOf(area.left, area.right, size.width));
    }

    void release() override {
        if (path.empty() || failed || released)
            return;
        if (picture)
            renderer->loader->forget(*std::exchange(picture, nullptr));
        texture = {};
        released = true;
        drawn = {};
        dropOtherBands();
    }

    /// Its name, filled; 0 when the file turned out to be malformed.
    gl::Uint handle() {
        comeBack();
        finishLoading();
        return texture.name();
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
        const auto quadCorners =
            corners.subspan(quad * DrawList::verticesPerQuad, DrawList::verticesPerQuad);
        float left = quadCorners.front().texturePosition.x;
        float right = left;
        for (const Vertex& corner : quadCorners) {
            left = std::min(left, corner.texturePosition.x);
            right = std::max(right, corner.texturePosition.x);
        }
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

    /// That band's texture, filled; 0 when its file turned out to be malformed.
    gl::Uint bandTexture(int band) {
        if (band < 0)
            return handle();
        Band& other = otherBands[static_cast<std::size_t>(band)];
        if (other.picture) {
            const TextureLoader::Loaded loaded = renderer->loader->finish(
                *other.picture, [&](const PictureFile& file, Columns columns) {
                    bind(other.texture);
                    gl::fill(api(), file, columns);
                });
            other.picture.reset();
            if (!loaded.error.empty())
                other.texture = {};
        }
        return other.texture.name();
    }

    /// What texture coordinates across the page are multiplied by to sample that band.
    float acrossScale(int band) const {
        const Columns columns = band < 0 ? held : otherBands[static_cast<std::size_t>(band)].held;
        return static_cast<float>(size.width / columns.count());
    }

private:
    const gl::Api& api() const { return renderer->painter->api; }

    void bind(const gl::Texture& bound) const { api().bindTexture(gl::texture2d, bound.name()); }

    void startLoading() {
        texture = gl::Texture(api());
        banded = api().desktop() && std::has_single_bit(static_cast<unsigned>(size.width)) &&
                 static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
                         sizeof(Premultiplied) >=
                     bandedBytes;
        held = banded ? bandFor(size.width, drawn) : Columns{0, size.width};
        // Read at once, it waits to be filled until what is drawn of it is known.
        awaitingColumns = banded && drawn.empty();
        picture = renderer->loader->add(path, texture.name(),
                                        awaitingColumns ? std::nullopt : std::optional(held));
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
            other.texture = gl::Texture(api());
            other.picture = renderer->loader->add(path, other.texture.name(), band);
            renderer->loader->hurry(*other.picture);
        } else {
            // As many bands would hold as much as the page, which is filled whole instead.
            dropOtherBands();
            if (picture)
                renderer->loader->forget(*std::exchange(picture, nullptr));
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
        const TextureLoader::Loaded loaded =
            renderer->loader->finish(*picture, [&](const PictureFile& file, Columns columns) {
                bind(texture);
                gl::fill(api(), file, columns);
            });
        picture.reset();
        if (!loaded.error.empty()) {
            warn("%s: %s", path.c_str(), loaded.error.c_str());
            texture = {};
            failed = true;
        }
    }

    GlRenderer* renderer;
    std::string path;                                ///< Of its file, if it has one.
    std::shared_ptr<TextureLoader::Picture> picture; ///< Until it has been loaded.
    bool released = false;                           ///< Its pixels have been let go.
    bool failed = false;                             ///< Has had its log line, and draws nothing.
    bool banded = false;                             ///< May hold a band of the page.
    bool awaitingColumns = false;                    ///< The loader is to be told them.
    Columns held;  ///< Of the page, in the texture, or on their way.
    Columns drawn; ///< Since it was read, what the first band was to hold.
    gl::Texture texture;

    /// Of the page, beyond the first band.
    struct Band {
        Columns held;
        gl::Texture texture;
        std::shared_ptr<TextureLoader::Picture> picture; ///< Until it has been filled.
    };
    std::vector<Band> otherBands;
};

void GlRenderer::open(Window::Kind kind, const std::string& title, PixelSize frame,
                      const ContextAttributes& attributes, std::optional<gl::Profile> profile) {
    window = std::make_unique<Window>(kind, title, frame, attributes, profile);
    onScreen = kind == Window::Kind::OnScreen;
    painter.emplace(window->api());
    loader = std::make_unique<TextureLoader>(window->surface(), window->api());
    if (onScreen) {
        // Of both kinds of side, as the rasteriser's code for a power of two differs.
        for (const PixelSize size : {PixelSize{1, 1}, PixelSize{3, 3}}) {
            warmUpTextures.emplace_back(window->api());
            gl::define(window->api(), Image(size));
        }
    }
}

int GlRenderer::maxTextureSize() const {
    gl::Int largest = 0;
    painter->api.getIntegerv(gl::maxTextureSize, &largest);
    return largest;
}

std::unique_ptr<Texture> GlRenderer::createTexture(const Image& image) {
    return std::make_unique<GlTexture>(*this, image);
}

std::unique_ptr<Texture> GlRenderer::loadTexture(const std::string& path) {
    auto texture = std::make_unique<GlTexture>(*this, path);
    // The loader fills it meanwhile.
    if (!warmUpTextures.empty())
        warmUp();
    return texture;
}

void GlRenderer::warmUp() {
    // A few pixels in the corner, which the first frame clears, as it clears all, and the whole
    // frame, so that the memory that the first frame is drawn in has been mapped.
    constexpr Premultiplied white{255, 255, 255, 255};
    const std::array<Vertex, DrawList::verticesPerQuad> corners{{
        {{0, 3}, white, {0, 1}},
        {{3, 3}, white, {1, 1}},
        {{3, 0}, white, {1, 0}},
        {{0, 0}, white, {0, 0}},
    }};
    painter->begin(corners, window->frame(), window->frameArea(), 0, true);
    for (const gl::Texture& texture : warmUpTextures) {
        painter->api.bindTexture(gl::texture2d, texture.name());
        painter->drawTextured(0, 1);
    }
    painter->drawPlain(0, 1);
    // The code is compiled by now; the rasteriser draws while the game goes on.
    painter->api.flush();
    warmUpTextures.clear();
}

void GlRenderer::drawFrame(const DrawList& list) {
    if (!onScreen)
        return;
    draw(list, window->frame(), window->frameArea(), opaque, true);
    // It is drawn to its last pixel now, so that when it is due, showing it only copies it to the
    // screen, and takes as long every time.
    painter->api.finish();
    framePending = true;
}

void GlRenderer::showFrame() {
    if (std::exchange(framePending, false))
        window->show();
}

Image GlRenderer::drawImage(const DrawList& list, PixelSize size) {
    const gl::DrawnImage target(painter->api, size);
    if (!target.ready()) {
        warn("cannot draw a picture of %i x %i", size.width, size.height);
        return Image(size);
    }
    draw(list, size, {.size = size}, 0, false);
    return target.read();
}

void GlRenderer::draw(const DrawList& list, PixelSize target, const gl::Area& area,
                      Opacity background, bool upright) {
    const auto cornersOf = [&](const DrawList::Batch& batch) {
        return list.vertices().subspan(batch.firstQuad * DrawList::verticesPerQuad,
                                       batch.quadCount * DrawList::verticesPerQuad);
    };
    // Whatever this picture still lacks goes ahead of what is only known.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture)
            static_cast<GlTexture*>(batch.texture)->hurry(cornersOf(batch));
    }
    painter->begin(list.vertices(), target, area, background, upright);
    for (const DrawList::Batch& batch : list.batches()) {
        auto* const wanted = static_cast<GlTexture*>(batch.texture);
        if (!wanted) {
            painter->drawPlain(batch.firstQuad, batch.quadCount);
            continue;
        }
        // Bound anew for every run: what the loader's context filled shows in this one then.
        const gl::Uint texture = wanted->handle();
        if (texture == 0)
            continue;
        if (wanted->inBands()) {
            drawInBands(*wanted, cornersOf(batch), batch.firstQuad);
        } else {
            painter->api.bindTexture(gl::texture2d, texture);
            painter->drawTextured(batch.firstQuad, batch.quadCount);
        }
    }
}

void GlRenderer::drawInBands(GlTexture& page, std::span<const Vertex> corners,
                             std::size_t firstQuad) {
    // In order, a run of quads of one band at a time. A band repeated across its page is sampled at
    // the page's texture coordinates multiplied by a power of two, which changes no digit but the
    // exponent.
    const std::size_t quads = corners.size() / DrawList::verticesPerQuad;
    std::size_t first = 0;
    std::optional<int> band;
    for (std::size_t quad = 0; quad <= quads; ++quad) {
        const std::optional<int> next =
            quad < quads ? page.bandOf(page.columnsOfQuad(corners, quad)) : std::nullopt;
        if (quad > first && (quad == quads || next != band) && band) {
            if (const gl::Uint texture = page.bandTexture(*band); texture != 0) {
                painter->api.bindTexture(gl::texture2d, texture);
                painter->drawTextured(firstQuad + first, quad - first, page.acrossScale(*band));
            }
        }
        if (quad == first || next != band) {
            first = quad;
            band = next;
        }
    }
}

} // namespace engine
