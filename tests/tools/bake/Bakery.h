#pragma once

#include "tests/support/engine/TemporaryFolder.h"
#include "tools/bake/Bake.h"
#include "tools/bake/core/Bitmap.h"

#include <gmock/gmock.h>
#include <png.h>

namespace bake {

/// Sources and a build folder of a test's own.
class Bakery {
public:
    Bakery() { write("pictures/ink.css", ".ink { fill: #00f; }"); }

    void write(const std::string& path, std::string_view text) {
        folder.write("sources/" + path, text);
    }

    int bake() const {
        return bakeAll({folder / "sources", folder / "output", folder / "cache", folder / "code"});
    }

    /// The message with which the bake stops.
    std::string complaint() const {
        try {
            bake();
        } catch (const BakeError& error) {
            return error.what();
        }
        return "none";
    }

    std::string baked(const std::string& path) const { return folder.read("output/" + path); }

    Bitmap bakedPicture(const std::string& path) const {
        const std::string bytes = baked(path);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) << path;
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
        return bitmap;
    }

    support::TemporaryFolder folder;
};

} // namespace bake
