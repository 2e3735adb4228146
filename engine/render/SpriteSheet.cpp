/*
 * Reads a sheet's property list, loads the pages that it names, then places each frame on one of
 * them. The pages have to come first, since frames refer to them by index.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Region.h"

namespace engine {
namespace {

SpriteFrame readFrame(const PropertyList& frame,
                      const std::vector<std::shared_ptr<Texture>>& pages) {
    const auto field = [&](std::string_view key) { return frame[key].integer(); };
    // A negative number becomes a huge unsigned one, so the single comparison below refuses it
    // too.
    const auto page = static_cast<std::size_t>(field("page"));
    if (page >= pages.size())
        throw AssetError(inQuotes(frame.key()) + " is on no page");
    const Region region{field("x"),    field("y"),   field("width"),     field("height"),
                        field("left"), field("top"), field("fullWidth"), field("fullHeight")};
    // The frame shares ownership of its page, which so outlives the `pages` list.
    return region.toFrame(frame.key(), pages[page]);
}

} // namespace

SpriteSheet readSpriteSheet(std::string_view file) {
    const auto list = PropertyList::parse(Engine::get().files().read(file));

    std::vector<std::shared_ptr<Texture>> pages;
    for (const PropertyList& page : list["pages"].items()) {
        pages.push_back(Engine::get().assets().texture(page.text()));
        // One page that fails to load gives up the whole sheet and returns no frames, whereas a
        // frame on no page throws.
        if (!pages.back())
            return {}; // The page has had its log line.
    }

    SpriteSheet sheet;
    for (const PropertyList& frame : list["frames"].items())
        sheet.frames.push_back(readFrame(frame, pages));
    return sheet;
}

} // namespace engine
