/*
 * Parses an atlas's text line by line into named sprite frames and finds them by name. A page line
 * sets the texture for the region lines after it, so their order matters. Malformed text throws,
 * while a page that does not load makes the whole atlas null.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/render/Region.h"

namespace engine {
namespace {

SpriteFrame readRegion(std::string_view line, const std::shared_ptr<Texture>& page) {
    // Each call takes one word off the front of `line`, and the braces below fix the order from
    // left to right. After the eight numbers, what is left is the region's name.
    const auto next = [&] { return parseInteger(takeWord(line)); };
    const Region region{next(), next(), next(), next(), next(), next(), next(), next()};
    if (region.fullWidth == 0 || region.fullHeight == 0)
        throw AssetError(inQuotes(line) + " has no size");
    return region.toFrame(std::string(line), page);
}

std::shared_ptr<const Atlas> readAtlas(std::string_view text) {
    expectWholeLines(text);
    auto atlas = std::make_shared<Atlas>();
    std::shared_ptr<Texture> page;
    while (!text.empty()) {
        auto line = takeLine(text);
        const auto kind = takeWord(line);
        if (kind == "page") {
            page = Engine::get().assets().texture(line);
            if (!page)
                return nullptr; // The page has had its log line.
        } else if (kind == "region" && page) {
            const SpriteFrame region = readRegion(line, page);
            // When a name comes twice, the later region replaces the earlier.
            atlas->regions[region.name] = region;
        } else if (!kind.empty()) {
            // A region ahead of the first page ends up here too; a blank line does not.
            throw AssetError("unexpected " + inQuotes(kind));
        }
    }
    return atlas;
}

} // namespace

const SpriteFrame& Atlas::region(std::string_view name) const {
    const auto found = regions.find(name);
    if (found == regions.end())
        throw AssetError("the atlas has no region " + inQuotes(name));
    return found->second;
}

std::shared_ptr<const Atlas> loadAtlas(std::string_view file) {
    return Engine::get().assets().load<const Atlas>(
        file, [file] { return readAtlas(Engine::get().files().read(file)); });
}

} // namespace engine
