/*
 * Turns a region measured in page pixels into a sprite frame, once it has been checked against
 * both the page and the whole picture.
 */
#include "engine/render/Region.h"

#include "engine/core/Errors.h"
#include "engine/files/Fields.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Subtracting from `room` instead of adding `start + length` keeps large values from overflowing
// an int.
bool fits(int start, int length, int room) {
    return start >= 0 && length >= 0 && start <= room && length <= room - start;
}

} // namespace

SpriteFrame Region::toFrame(std::string name, std::shared_ptr<Texture> page) const {
    if (!fits(x, width, page->size.width) || !fits(y, height, page->size.height))
        throw AssetError(inQuotes(name) + " lies outside its page");
    if (!fits(left, width, fullWidth) || !fits(top, height, fullHeight))
        throw AssetError(inQuotes(name) + " is larger than its whole picture");

    const auto real = [](int pixels) { return static_cast<float>(pixels); };
    const auto area = TextureArea::ofPixels(*page, x, y, width, height);
    // Regions count from the top but `trimmed` from the bottom: fullHeight 100, top 10 and height
    // 60 leave 30 below.
    return {std::move(name),
            std::move(page),
            area,
            {real(fullWidth), real(fullHeight)},
            {real(left), real(fullHeight - top - height), real(width), real(height)}};
}

} // namespace engine
