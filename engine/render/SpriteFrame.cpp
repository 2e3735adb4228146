/*
 * Converts pixel measures into the texture fractions and sizes that a sprite frame holds.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Size sizeOf(const Texture& texture) {
    return {static_cast<float>(texture.size.width), static_cast<float>(texture.size.height)};
}

} // namespace

// Pixels 64 to 96 of a texture 256 wide become 0.25 to 0.375. Both sides of the texture are
// divisors, so neither may be zero.
TextureArea TextureArea::ofPixels(const Texture& texture, int x, int y, int width, int height) {
    const Size whole = sizeOf(texture);
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    return {left / whole.width, top / whole.height, (left + width) / whole.width,
            (top + height) / whole.height};
}

SpriteFrame SpriteFrame::ofWholeTexture(std::string name, std::shared_ptr<Texture> texture) {
    // Measured before `texture` is moved from, which leaves it null.
    const Size size = sizeOf(*texture);
    return {std::move(name), std::move(texture), {}, size, {0, 0, size.width, size.height}};
}

} // namespace engine
