/*
 * Gives the headless backend its frame size and a renderer that draws nothing unless the caller
 * brings one.
 */
#include "engine/headless/HeadlessBackend.h"

namespace engine {
namespace {

class BlankTexture : public Texture {
public:
    using Texture::Texture;
    void write(int /*x*/, int /*y*/, const Image& /*patch*/) override {}
};

class BlankRenderer : public Renderer {
public:
    int maxTextureSize() const override { return 4096; }
    std::unique_ptr<Texture> createTexture(const Image& image) override {
        return std::make_unique<BlankTexture>(image.size);
    }
    std::unique_ptr<Texture> loadTexture(const std::string& path) override {
        // Opens the file just for its size, so a missing or cut-off PNG still throws an
        // `AssetError` here.
        return std::make_unique<BlankTexture>(readPngSize(path));
    }
    void drawFrame(const DrawList& /*list*/) override {}
    Image drawImage(const DrawList& /*list*/, PixelSize size) override { return Image(size); }
};

} // namespace

// `painter` is never null after this, which `renderer()` relies on when it dereferences it.
HeadlessBackend::HeadlessBackend(Size frameSize, std::unique_ptr<Renderer> pictureRenderer)
    : frame(frameSize),
      painter(pictureRenderer ? std::move(pictureRenderer) : std::make_unique<BlankRenderer>()) {}

} // namespace engine
