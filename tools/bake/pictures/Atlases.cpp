/*
 * Lays pictures out on shared atlas pages and describes where each lies. `writeGroupPages` packs
 * one group, writes its page pictures and returns their contents as text; `writeAtlas` later reads
 * the texts of several groups, keeps the regions bound for its atlas and writes a description in
 * the atlas's own format. So a picture that belongs to two atlases is stored on one page that both
 * refer to. `describeForSkeletons` and `pagesOf` write and read the same text and must change
 * together.
 */
#include "tools/bake/pictures/Atlases.h"

#include "tools/bake/core/Packing.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/core/Statement.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

/// Each picture's edge is repeated this far, so that filtering reads neither a neighbour nor a gap.
constexpr int extrusion = 1;

// The numbers follow the order of `numberNames`; `layOut` fills them in that order, and both
// descriptions write them so.
struct Region {
    std::string name;
    std::array<int, 8> numbers;
    std::vector<std::string> destinations;
};
constexpr std::array numberNames{"x",    "y",   "width",     "height",
                                 "left", "top", "fullWidth", "fullHeight"};

struct Page {
    // The bitmap is filled by `layOut` only; pages read back by `pagesOf` carry just the file name
    // and regions.
    std::string file;
    Bitmap bitmap;
    std::vector<Region> regions;
};

std::vector<Page> layOut(const std::string& group, const std::vector<AtlasEntry>& entries) {
    std::vector<PackItem> items;
    for (const auto& [drawing, cutout] : entries) {
        // Room for the repeated edge on both sides: a picture 100 wide takes 102. The limit below
        // applies to this larger size.
        items.push_back(
            {cutout.bitmap.width + 2 * extrusion, cutout.bitmap.height + 2 * extrusion});
        if (std::max(items.back().width, items.back().height) > maxPageSide)
            throw BakeError(drawing->place, "too large for an atlas; make it an image");
    }

    std::vector<Page> pages;
    // The number in the name is the count of pages before this one, so a group's files end in -0,
    // -1 and so on.
    for (const auto [width, height] : pack(items))
        pages.push_back(
            {group + ("-" + std::to_string(pages.size())) + ".png", {width, height}, {}});

    for (std::size_t index = 0; index < entries.size(); ++index) {
        // `items` and `entries` run in parallel: after `pack`, the item at an index tells the page
        // and corner for the entry at that index.
        const auto& [drawing, cutout] = entries[index];
        const auto& [kept, fullWidth, fullHeight] = cutout.placing;
        // Steps over the margin to the picture itself: an item at 0 has its picture at 1. The
        // regions give this inner corner, without the repeated edge.
        const int x = items[index].x + extrusion, y = items[index].y + extrusion;
        Page& page = pages[items[index].page];
        page.bitmap.paste(cutout.bitmap, x, y, extrusion);
        // A drawing with several names is pasted once, and each name gets a region at the same
        // place.
        for (const std::string& name : drawing->names)
            page.regions.push_back(
                {name,
                 {x, y, kept.width, kept.height, kept.x, kept.y, fullWidth, fullHeight},
                 drawing->destinations});
    }
    return pages;
}

/// The pages of the groups that hold some of the atlas's pictures, with only those pictures.
std::vector<Page> pagesOf(const Atlas& atlas, const std::vector<std::string>& groupPages) {
    std::vector<Page> pages;
    for (const std::string& text : groupPages) {
        std::istringstream lines(text);
        for (std::string kind; lines >> kind;) {
            if (kind == "page") {
                // The regions that follow belong to this page, so the text must name a page before
                // its first region.
                pages.emplace_back();
                lines >> pages.back().file;
                continue;
            }
            Region region;
            std::string destinations;
            lines >> destinations;
            for (int& number : region.numbers)
                lines >> number;
            // Skips the single space after the last number. The name then runs to the end of the
            // line and may hold spaces itself.
            lines.get();
            std::getline(lines, region.name);
            for (const std::string& destination : splitWords(destinations, ","))
                if (destination == atlas.name)
                    pages.back().regions.push_back(region);
        }
    }
    // A group may have pages with nothing for this atlas; listing them would make it refer to
    // pictures it does not use.
    std::erase_if(pages, [](const Page& page) { return page.regions.empty(); });
    return pages;
}

/// The text of an atlas. What a group's pages hold waits in the cache in the same form, with the
/// destinations of each region before its numbers: "region s1,s3 2 2 120 118 4 6 128 128 head".
std::string describeForSkeletons(const std::vector<Page>& pages, bool withDestinations = false) {
    std::string text;
    for (const Page& page : pages) {
        text += "page " + page.file + '\n';
        for (const Region& region : page.regions) {
            text += "region ";
            for (const std::string& destination : region.destinations) {
                // Comparing addresses finds the last destination, which ends the word with a space
                // instead of a comma. This needs `destination` to be a reference, not a copy.
                if (withDestinations)
                    text += destination + (&destination == &region.destinations.back() ? " " : ",");
            }
            for (const int number : region.numbers)
                text += std::to_string(number) + ' ';
            // The name comes last because it is the one part that may contain spaces.
            text += region.name + '\n';
        }
    }
    return text;
}

std::string describeSpriteFrames(const std::vector<Page>& pages) {
    PropertyList list;
    auto files = PropertyList::add(list.root(), "pages", "array");
    const auto frames = PropertyList::add(list.root(), "frames", "dict");
    for (std::size_t page = 0; page < pages.size(); ++page) {
        files.append_child("string").text() = pages[page].file.c_str();
        for (const Region& region : pages[page].regions) {
            const auto frame = PropertyList::add(frames, region.name + ".png", "dict");
            // An index into the "pages" array, which holds because this loop appends the files in
            // the same order.
            PropertyList::add(frame, "page", "integer").text() = page;
            for (std::size_t index = 0; index < numberNames.size(); ++index)
                PropertyList::add(frame, numberNames[index], "integer").text() =
                    region.numbers[index];
        }
    }
    return list.text();
}

} // namespace

bool goesToAnAtlas(const Drawing& drawing) {
    return std::ranges::any_of(atlases,
                               [&](const Atlas& atlas) { return drawing.goesTo(atlas.name); });
}

std::string writeGroupPages(const std::string& group, const std::vector<AtlasEntry>& entries,
                            const std::string& folder, Outputs& outputs) {
    const std::vector<Page> pages = layOut(group, entries);
    for (const Page& page : pages)
        writePicture(outputs, folder + "/" + page.file, page.bitmap);
    // With destinations, which `writeAtlas` needs to tell whose region is whose.
    return describeForSkeletons(pages, true);
}

void writeAtlas(const Atlas& atlas, const std::vector<std::string>& groupPages,
                const std::string& folder, Outputs& outputs) {
    const std::vector<Page> pages = pagesOf(atlas, groupPages);
    const std::string stem = folder + "/" + atlas.name;
    if (atlas.kind == Atlas::Kind::Skeletons)
        outputs.write(stem + ".atlas", describeForSkeletons(pages));
    else
        outputs.write(stem + ".plist", describeSpriteFrames(pages));
}

} // namespace bake
