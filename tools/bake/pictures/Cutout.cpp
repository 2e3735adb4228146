/*
 * Trims pictures to their drawn part and stores lists of such cutouts as bytes for the cache.
 * `compress` writes a header and the zlib data for each cutout, one after another; `decompress`
 * reads them in the same order until nothing is left, so an empty string gives an empty list. The
 * header is copied as raw memory, so the bytes suit only a program with the same layout of
 * `Header`.
 */
#include "tools/bake/pictures/Cutout.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

/// Precedes each cutout's compressed pixels.
struct Header {
    Cutout::Placing placing;
    uLongf compressedSize;
};

uLongf byteCount(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Pixel);
}

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the cache is damaged; delete it");
}

} // namespace

Cutout cutOut(const Bitmap& picture) {
    // One clear pixel stays around the ink, so that a turned or scaled sprite keeps soft edges.
    const PixelRect ink = picture.inkBounds();
    // Ink at 5 with a width of 10 is kept from 4 to 16, 12 pixels wide; at the picture's border
    // the extra pixel is left out.
    PixelRect kept{std::max(ink.x - 1, 0), std::max(ink.y - 1, 0)};
    kept.width = std::min(ink.x + ink.width + 1, picture.width) - kept.x;
    kept.height = std::min(ink.y + ink.height + 1, picture.height) - kept.y;
    return {{kept, picture.width, picture.height}, picture.cropped(kept)};
}

std::string compress(const std::vector<Cutout>& cutouts) {
    std::string bytes;
    for (const auto& [placing, bitmap] : cutouts) {
        Header header{placing, compressBound(byteCount(bitmap))};
        std::vector<Bytef> compressed(header.compressedSize);
        // `compressedSize` goes in as the room available and comes out as the bytes used, so the
        // header may be appended only after this call.
        check(compress2(compressed.data(), &header.compressedSize,
                        reinterpret_cast<const Bytef*>(bitmap.pixels.data()), byteCount(bitmap),
                        Z_BEST_SPEED) == Z_OK);
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char*>(compressed.data()), header.compressedSize);
    }
    return bytes;
}

std::vector<Cutout> decompress(const std::string& bytes) {
    std::vector<Cutout> cutouts;
    for (std::string_view rest = bytes; !rest.empty();) {
        Header header{};
        check(rest.size() >= sizeof header);
        std::memcpy(&header, rest.data(), sizeof header);
        rest.remove_prefix(sizeof header);
        // Tested before zlib reads, since a shortened cache would send it past the end of the
        // bytes.
        check(rest.size() >= header.compressedSize);

        Bitmap bitmap(header.placing.kept.width, header.placing.kept.height);
        uLongf size = byteCount(bitmap);
        // `size` limits what may be written to the bitmap; data that unpacks to more counts as
        // damage.
        check(uncompress(reinterpret_cast<Bytef*>(bitmap.pixels.data()), &size,
                         reinterpret_cast<const Bytef*>(rest.data()),
                         header.compressedSize) == Z_OK);
        rest.remove_prefix(header.compressedSize);
        cutouts.push_back({header.placing, std::move(bitmap)});
    }
    return cutouts;
}

} // namespace bake
