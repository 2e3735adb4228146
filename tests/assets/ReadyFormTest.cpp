// The baker's ready forms of the pictures against the PNGs that they stand for.

#include "engine/render/ReadyForm.h"
#include "engine/render/Image.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>

namespace {

using namespace engine;

TEST(ReadyForms, HoldEveryBakedPictureExactlyAsItsPngDecodes) {
    support::LogCapture log; // Which tells of a ready form passed over for its PNG.
    int pictures = 0;
    int greyPictures = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(support::bakedAssets())) {
        const std::string path = entry.path();
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(path);
        ASSERT_TRUE(std::filesystem::exists(readyFormPath(path)));
        const Image decoded = readPng(path);
        const PictureFile ready(path);
        ASSERT_EQ(ready.size().width, decoded.size.width);
        ASSERT_EQ(ready.size().height, decoded.size.height);
        EXPECT_EQ(std::memcmp(ready.pixels(), decoded.pixels.data(),
                              decoded.pixels.size() * sizeof(Premultiplied)),
                  0);
        // Kept in grey exactly when grey all over, and then each pixel's grey is its red.
        const PictureFile asTaken(path, true);
        const bool grey = std::ranges::all_of(decoded.pixels, [](Premultiplied pixel) {
            return pixel.r == pixel.g && pixel.g == pixel.b;
        });
        ASSERT_EQ(asTaken.grey(), grey);
        if (grey) {
            const auto* pixel =
                reinterpret_cast<const PremultipliedGrey*>(asTaken.rows(0, asTaken.size().height));
            EXPECT_TRUE(std::ranges::equal(decoded.pixels, std::span(pixel, decoded.pixels.size()),
                                           {}, [](Premultiplied colour) {
                                               return PremultipliedGrey{colour.r, colour.a};
                                           }));
            ++greyPictures;
        }
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
    EXPECT_GE(greyPictures, 2); // The font's outline and its letters, at least.
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty());
}

} // namespace
