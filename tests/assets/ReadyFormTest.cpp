// The baker's ready forms of the pictures against the PNGs that they stand for.

#include "engine/render/ReadyForm.h"
#include "engine/render/Image.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/LogCapture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace {

using namespace engine;

TEST(ReadyForms, HoldEveryBakedPictureExactlyAsItsPngDecodes) {
    support::LogCapture log; // Which tells of a ready form passed over for its PNG.
    int pictures = 0;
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
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty());
}

} // namespace
