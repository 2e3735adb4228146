#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Pixels in memory, top row first.
struct Image {
    Image() = default;
    /// All transparent.
    explicit Image(PixelSize pixelSize);

    Premultiplied& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    PixelSize size;
    std::pmr::vector<Premultiplied> pixels;
};

/// Twice what all the pages of the largest screens take together. A picture whose decoding would
/// take the pictures in memory past it is refused.
inline constexpr std::size_t decodedPictureBudget = std::size_t{512} << 20;

// PNG files hold straight alpha. The readers throw `AssetError`, also for a picture with a side
// longer than any page of the baker's.
PixelSize readPngSize(const std::string& path);
Image readPng(const std::string& path);
/// Logs and returns false when the file cannot be written.
bool writePng(Image image, const std::string& path);

/// A PNG picture's pixels as a texture takes them: read from the ready form that the baker left
/// beside the file, or else decoded from it. A ready form that was not made from the PNG as it is
/// now, or whose pixels are not those that it was made with, is passed over for the PNG.
class PictureFile {
public:
    /// Throws `AssetError`. Only when `greyTaken` do the pixels of a picture that the baker found
    /// grey all over stay in grey; otherwise every picture comes in colour.
    explicit PictureFile(const std::string& pngPath, bool greyTaken = false);

    PixelSize size() const { return pixelSize; }
    /// Each pixel is a `PremultipliedGrey` then, else a `Premultiplied`.
    bool grey() const { return inGrey; }
    std::size_t bytesPerPixel() const;

    /// The first pixel of `count` rows from `row` on, which stay until the next call. A ready
    /// form's rows are read from its file then, a band at a time, rather than mapped: a mapped
    /// file that another process cuts short would end the game at the first touch of a page
    /// beyond its new end, where a read only comes back short. Rows beyond such an end are
    /// transparent, and the file is named in one line.
    const std::byte* rows(int row, int count) const;
    /// All of them, in colour.
    const Premultiplied* pixels() const {
        return reinterpret_cast<const Premultiplied*>(rows(0, pixelSize.height));
    }

private:
    bool readReady(const std::string& readyPath, const std::string& pngPath, PixelSize expected,
                   bool greyTaken);
    void take(Image image);

    PixelSize pixelSize;
    bool inGrey = false;
    Image decoded;
    /// Of the ready form, while its rows are read from it.
    std::shared_ptr<const int> file;
    std::string filePath;
    class Buffer;
    std::shared_ptr<Buffer> band; ///< What `rows` gave last.
    mutable bool cutShortLogged = false;
};

} // namespace engine
