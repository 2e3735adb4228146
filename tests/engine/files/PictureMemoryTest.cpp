#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// Counts the times that it is let go of.
class CountingTexture : public Texture {
public:
    CountingTexture() : Texture({4, 4}) {}
    void write(int /*x*/, int /*y*/, const Image& /*patch*/) override {}
    void prepare() override { ++preparations; }
    void release() override { ++releases; }

    int preparations = 0;
    int releases = 0;
};

class CountingRenderer : public Renderer {
public:
    int maxTextureSize() const override { return 4096; }
    std::unique_ptr<Texture> createTexture(const Image& /*image*/) override {
        return std::make_unique<CountingTexture>();
    }
    std::unique_ptr<Texture> loadTexture(const std::string& /*path*/) override {
        return std::make_unique<CountingTexture>();
    }
    void drawFrame(const DrawList& /*list*/) override {}
    Image drawImage(const DrawList& /*list*/, PixelSize size) override { return Image(size); }
};

class PictureMemory : public testing::Test {
protected:
    PictureMemory() {
        for (const char* name : {"a.png", "b.png", "c.png"})
            folder.write(name, "pixels");
    }

    CountingTexture& picture(std::string_view file) {
        return static_cast<CountingTexture&>(*assets.texture(file));
    }

    /// A frame that draws these.
    void frame(std::initializer_list<Texture*> drawn) {
        DrawList list;
        for (Texture* texture : drawn)
            list.addQuad(texture, {}, {0, 0, 1, 1}, DrawList::toTarget(1), {});
        assets.afterFrame(list);
    }

    support::TemporaryFolder folder;
    Files files{folder.path(), folder / "data"};
    CountingRenderer renderer;
    Assets assets{files, renderer};
};

TEST_F(PictureMemory, APictureLetsGoOfItsPixelsASecondAfterItWasLastDrawn) {
    CountingTexture& always = picture("a.png");
    CountingTexture& once = picture("b.png");
    CountingTexture& never = picture("c.png");
    frame({&always, &once});
    for (std::uint64_t count = 1; count < Assets::idleFrames; ++count)
        frame({&always});
    EXPECT_EQ(once.releases, 0);
    frame({&always});
    EXPECT_EQ(once.releases, 1);

    // It comes back when it is drawn again, as the same texture, and goes once more.
    EXPECT_EQ(&picture("b.png"), &once);
    frame({&once, &always});
    for (std::uint64_t count = 0; count < 3 * Assets::idleFrames; ++count)
        frame({&always});
    EXPECT_EQ(once.releases, 2);
    EXPECT_EQ(always.releases, 0);
    // Read as soon as it was known, it went a second later.
    EXPECT_EQ(never.releases, 1);
}

TEST_F(PictureMemory, ANewSceneLetsGoAtOnceOfWhatItsFirstFrameDoesNotDraw) {
    CountingTexture& kept = picture("a.png");
    CountingTexture& left = picture("b.png");
    const std::unique_ptr<Texture> made = renderer.createTexture(Image({4, 4}));
    frame({&kept, &left, made.get()});

    assets.sceneChanged();
    frame({&kept});
    EXPECT_EQ(left.releases, 1);
    EXPECT_EQ(kept.releases, 0);
    // Pixels that were not read from a file cannot come back, so they stay.
    EXPECT_EQ(static_cast<CountingTexture&>(*made).releases, 0);

    // Only the first frame of a scene lets go early.
    frame({&left});
    frame({&kept});
    EXPECT_EQ(left.releases, 1);
}

TEST_F(PictureMemory, ASpriteOfAPageThatWasLetGoStartsReadingItAgain) {
    const auto made = assets.spriteFrame("a.png");
    CountingTexture& page = picture("a.png");
    ASSERT_EQ(made->texture.get(), &page);
    for (std::uint64_t count = 0; count < Assets::idleFrames; ++count)
        frame({});
    EXPECT_EQ(page.releases, 1);

    assets.spriteFrame("a.png");
    assets.spriteFrame("a.png");
    EXPECT_EQ(page.preparations, 1);
    for (std::uint64_t count = 0; count < Assets::idleFrames; ++count)
        frame({});
    EXPECT_EQ(page.releases, 2) << "read again, it goes again unless it is drawn";
}

} // namespace
} // namespace engine
