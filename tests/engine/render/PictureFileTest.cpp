// A picture read for its texture: from the ready form beside its PNG, or from the PNG itself.

#include "engine/render/Image.h"
#include "engine/render/ReadyForm.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

using namespace engine;
using testing::Each;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<Premultiplied> pixelsOf(const PictureFile& picture) {
    const Premultiplied* const pixels = picture.pixels();
    return {pixels,
            pixels + static_cast<std::size_t>(picture.size().width) * picture.size().height};
}

/// What the baker writes beside that PNG: `pixels` behind a header of that size.
std::string readyForm(ReadyFormHeader header, std::string_view pixels, std::string_view png) {
    header.pngBytes = png.size();
    header.pngHash = readyFormHash(png);
    header.pixelHash = readyFormHash(pixels);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(pixels);
}

std::string readyForm(const Image& image, std::uint32_t width, std::uint32_t height,
                      std::string_view png) {
    ReadyFormHeader header;
    header.width = width;
    header.height = height;
    return readyForm(header,
                     {reinterpret_cast<const char*>(image.pixels.data()),
                      image.pixels.size() * sizeof(Premultiplied)},
                     png);
}

/// Grey and alpha of six pixels.
std::string greyReadyForm(const std::vector<PremultipliedGrey>& pixels, std::string_view png) {
    ReadyFormHeader header;
    header.magic = ReadyFormHeader::grey;
    header.width = 3;
    header.height = 2;
    return readyForm(
        header,
        {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(PremultipliedGrey)},
        png);
}

class PictureFileTest : public testing::Test {
protected:
    PictureFileTest() {
        // Of every kind: transparent with a colour, half transparent, opaque.
        picture.at(0, 0) = {10, 20, 30, 0};
        picture.at(1, 0) = {40, 50, 60, 128};
        picture.at(2, 1) = {200, 100, 0, 255};
        EXPECT_TRUE(writePng(picture, png));
        pngBytes = folder.read("page-0.png");
    }

    Image picture{PixelSize{3, 2}};
    support::TemporaryFolder folder;
    const std::string png = folder / "page-0.png";
    const std::string ready = folder / "page-0.rgba";
    std::string pngBytes;
    support::LogCapture log;
};

TEST_F(PictureFileTest, WithoutAReadyFormIsThePngDecoded) {
    const PictureFile file(png);
    EXPECT_EQ(file.size().width, 3);
    EXPECT_EQ(file.size().height, 2);
    EXPECT_THAT(pixelsOf(file), ElementsAreArray(readPng(png).pixels));
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

TEST_F(PictureFileTest, TakesTheReadyFormAsItLies) {
    Image other(PixelSize{3, 2});
    other.at(2, 0) = {1, 2, 3, 4};
    folder.write("page-0.rgba", readyForm(other, 3, 2, pngBytes));
    EXPECT_THAT(pixelsOf(PictureFile(png)), ElementsAreArray(other.pixels));
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

TEST_F(PictureFileTest, AGreyReadyFormStaysGreyOnlyWhereGreyIsTaken) {
    const std::vector<PremultipliedGrey> grey{{0, 0}, {64, 128}, {255, 255},
                                              {1, 2}, {3, 4},    {5, 6}};
    folder.write("page-0.rgba", greyReadyForm(grey, pngBytes));

    const PictureFile taken(png, true);
    ASSERT_TRUE(taken.grey());
    EXPECT_EQ(taken.bytesPerPixel(), 2U);
    EXPECT_EQ(std::memcmp(taken.rows(0, 2), grey.data(), grey.size() * sizeof(PremultipliedGrey)),
              0);

    const PictureFile inColour(png);
    EXPECT_FALSE(inColour.grey());
    EXPECT_EQ(inColour.bytesPerPixel(), 4U);
    EXPECT_THAT(pixelsOf(inColour),
                ElementsAreArray(std::vector<Premultiplied>{{0, 0, 0, 0},
                                                            {64, 64, 64, 128},
                                                            {255, 255, 255, 255},
                                                            {1, 1, 1, 2},
                                                            {3, 3, 3, 4},
                                                            {5, 5, 5, 6}}));
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

TEST_F(PictureFileTest, AReadyFormThatIsNotTheOneOfThisPngIsPassedOverForIt) {
    const std::string good = readyForm(picture, 3, 2, pngBytes);
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    // Grey, with as many bytes as the picture in colour.
    std::string greyOfColoursLength = good;
    std::memcpy(greyOfColoursLength.data(), ReadyFormHeader::grey.data(), 4);
    const std::string grey = greyReadyForm(std::vector<PremultipliedGrey>(6), pngBytes);
    // Made from another PNG of the same size, as one that has been replaced since.
    Image other = picture;
    other.at(0, 1) = {9, 9, 9, 255};
    const std::string otherPng = folder / "other.png";
    ASSERT_TRUE(writePng(other, otherPng));
    const std::string ofAnother = readyForm(other, 3, 2, folder.read("other.png"));
    // The pixels after a good header are not those that it was made with.
    std::string noise = good;
    for (std::size_t at = sizeof(ReadyFormHeader); at < noise.size(); ++at)
        noise[at] = static_cast<char>(at * 37 + 11);
    std::string oneBitFlipped = good;
    oneBitFlipped.back() ^= 1;
    int page = 0;
    for (const std::string& bad :
         {readyForm(picture, 2, 3, pngBytes), wrongMagic, good.substr(0, good.size() - 1),
          good + '\0', greyOfColoursLength, grey.substr(0, grey.size() - 1), ofAnother, noise,
          oneBitFlipped, good.substr(0, sizeof(ReadyFormHeader) - 1)}) {
        // Each beside a copy of the PNG of its own, as each is said once, however often its page
        // is read.
        const std::string name = "page-" + std::to_string(++page);
        folder.write(name + ".png", folder.read("page-0.png"));
        folder.write(name + ".rgba", bad);
        for (int reading = 0; reading < 3; ++reading) {
            const PictureFile file(folder / (name + ".png"), true);
            EXPECT_FALSE(file.grey());
            EXPECT_THAT(pixelsOf(file), ElementsAreArray(readPng(png).pixels));
        }
        const std::vector<std::string> warnings = log.takeWarnings();
        EXPECT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings, Each(HasSubstr(name + ".rgba: not the ready form")));
    }
}

/// Reads the picture, cuts its ready form short as another process might, and then takes in its
/// pixels, as a texture does later: as many rows as are left, and transparent ones after them.
[[noreturn]] void readThenCutShort(const std::string& png, const std::string& ready,
                                   const std::vector<Premultiplied>& expected) {
    support::LogCapture log;
    const PictureFile file(png);
    const std::size_t rowBytes = expected.size() / 480 * sizeof(Premultiplied);
    if (truncate(ready.c_str(), static_cast<off_t>(sizeof(ReadyFormHeader) + 100 * rowBytes)) != 0)
        std::_Exit(2);
    std::vector<Premultiplied> cut = expected;
    std::fill(cut.begin() + 100 * 640, cut.end(), Premultiplied{});
    if (pixelsOf(file) != cut)
        std::_Exit(3);
    std::_Exit(log.takeWarnings() ==
                       std::vector<std::string>{ready + ": cut short while it was read"}
                   ? EXIT_SUCCESS
                   : 4);
}

TEST_F(PictureFileTest, AReadyFormCutShortOnceReadCannotEndTheGame) {
    // Of many pages of memory, as a page of the game's is.
    Image large(PixelSize{640, 480});
    for (std::size_t pixel = 0; pixel < large.pixels.size(); ++pixel)
        large.pixels[pixel] = {static_cast<std::uint8_t>(pixel), 0, 0, 255};
    ASSERT_TRUE(writePng(large, png));
    folder.write("page-0.rgba", readyForm(large, 640, 480, folder.read("page-0.png")));
    const std::vector<Premultiplied> expected(large.pixels.begin(), large.pixels.end());
    EXPECT_EXIT(readThenCutShort(png, ready, expected), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(ReadyFormPath, StandsBesideAPngOnly) {
    EXPECT_EQ(readyFormPath("hd/figures-0.png"), "hd/figures-0.rgba");
    EXPECT_EQ(readyFormPath("hd/figures-0.jpg"), "");
    EXPECT_EQ(readyFormPath("png"), "");
}

} // namespace
