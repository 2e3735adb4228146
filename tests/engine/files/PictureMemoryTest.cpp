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
    explicit CountingTexture(PixelSize size = {4, 4}) : Texture(size) {}
    void write(int /*x*/, int /*y*/, const Image& /*patch*/) override {}
    void prepare(const TextureArea& /*area*/) override { ++preparations; }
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
    /// Those whose names begin with "page" are as large as the largest baked pages.
    std::unique_ptr<Texture> loadTexture(const std::string& path) override {
        if (path.find("/page") != std::string::npos)
            return std::make_unique<CountingTexture>(PixelSize{2048, 2048});
        return std::make_unique<CountingTexture>();
    }
    void drawFrame(const DrawList& /*list*/) override {}
    Image drawImage(const DrawList& /*list*/, PixelSize size) override { return Image(size); }
};

class PictureMemory : public testing::Test {
protected:
    PictureMemory() {
        for (const char* name : {"a.png", "b.png", "c.png", "page1.png", "page2.png", "page3.png"})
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
        assets.beforeFrame(list);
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

    const int preparedHeld = page.preparations;
    assets.spriteFrame("a.png");
    assets.spriteFrame("a.png");
    frame({});
    EXPECT_EQ(page.preparations, preparedHeld + 1);
    for (std::uint64_t count = 1; count < Assets::idleFrames; ++count)
        frame({});
    EXPECT_EQ(page.releases, 2) << "read again, it goes again unless it is drawn";
}

TEST_F(PictureMemory, PagesBecomingKnownAreReadAheadOnlyWhileWhatIsHeldLeavesRoom) {
    CountingTexture& first = picture("page1.png");
    CountingTexture& second = picture("page2.png");
    CountingTexture& third = picture("page3.png");
    EXPECT_EQ(first.releases + second.releases, 0);
    EXPECT_EQ(third.releases, 1) << "three pages take more than the room for reading ahead";

    // Drawn, it is read after all and kept like any other.
    frame({&third});
    for (std::uint64_t count = 1; count < Assets::idleFrames; ++count)
        frame({&third});
    EXPECT_EQ(third.releases, 1);
    EXPECT_EQ(first.releases, 1);
}

TEST_F(PictureMemory, ASpriteOfAPageThatWasLetGoIsReadAgainAheadOnlyWhileWhatIsHeldLeavesRoom) {
    CountingTexture& first = picture("page1.png");
    CountingTexture& second = picture("page2.png");
    CountingTexture& third = picture("page3.png");
    ASSERT_EQ(third.releases, 1);
    assets.spriteFrame("page3.png");
    EXPECT_EQ(third.preparations, 0) << "the two pages held leave no room for a third";

    for (std::uint64_t count = 0; count < Assets::idleFrames; ++count)
        frame({&first});
    ASSERT_EQ(second.releases, 1);
    assets.spriteFrame("page3.png");
    frame({&first});
    EXPECT_EQ(third.preparations, 1);
    for (std::uint64_t count = 2; count < Assets::idleFrames; ++count)
        frame({&first});
    EXPECT_EQ(third.releases, 1) << "it is kept as long as one read ahead when it became known";
}

TEST_F(PictureMemory, PagesThatTheScreenHasStoppedDrawingGoBeforeTheNextIsRead) {
    folder.write("d.png", "pixels");
    folder.write("e.png", "pixels");
    CountingTexture& gone = picture("a.png");
    CountingTexture& askedForAgain = picture("b.png");
    CountingTexture& drawnNext = picture("c.png");
    CountingTexture& next = picture("e.png");
    for (std::uint64_t count = 0; count < Assets::idleFrames; ++count)
        frame({&gone, &askedForAgain, &drawnNext});
    ASSERT_EQ(next.releases, 1);
    CountingTexture& readAhead = picture("d.png");
    // Pages leave the screen, and none is read for a while: they are kept meanwhile.
    for (int count = 0; count < 10; ++count)
        frame({});
    EXPECT_EQ(gone.releases, 0);

    // The next page comes with its sprites, among them one of a page that stays.
    assets.spriteFrame("e.png");
    assets.spriteFrame("b.png");
    EXPECT_EQ(next.preparations, 0) << "read only once the rest have gone";
    DrawList list;
    list.addQuad(&drawnNext, {}, {0, 0, 1, 1}, DrawList::toTarget(1), {});
    assets.beforeFrame(list);
    EXPECT_EQ(gone.releases, 1);
    EXPECT_EQ(next.preparations, 1);
    EXPECT_EQ(askedForAgain.releases + drawnNext.releases, 0);
    EXPECT_EQ(readAhead.releases, 0) << "it has not been drawn yet";
    assets.afterFrame(list);

    // Without a page to read, nothing goes early.
    frame({&next});
    frame({&next});
    EXPECT_EQ(askedForAgain.releases + drawnNext.releases, 0);
}

} // namespace
} // namespace engine
