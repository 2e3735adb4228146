#include "tools/bake/pictures/Atlases.h"

#include "tools/bake/core/Packing.h"
#include "tools/bake/core/PropertyList.h"

namespace bake {
namespace {

/// Each picture's edge is repeated this far, so that filtering reads neither a neighbour nor a gap.
constexpr int extrusion = 1;

struct Region {
    std::string name;
    std::array<int, 8> numbers;
};
constexpr std::array numberNames{"x",    "y",   "width",     "height",
                                 "left", "top", "fullWidth", "fullHeight"};

struct Page {
    std::string file;
    Bitmap bitmap;
    std::vector<Region> regions;
};

std::vector<Page> layOut(const Atlas& atlas, const std::vector<AtlasEntry>& entries) {
    std::map<std::string, int> groups;
    std::vector<PackItem> items;
    for (const auto& [drawing, cutout] : entries) {
        const int group = groups.emplace(drawing->page, groups.size()).first->second;
        items.push_back(
            {cutout.bitmap.width + 2 * extrusion, cutout.bitmap.height + 2 * extrusion, group});
        if (std::max(items.back().width, items.back().height) > maxPageSide)
            throw BakeError(drawing->place, "too large for an atlas; make it an image");
    }

    std::vector<Page> pages;
    for (const auto [width, height] : pack(items))
        pages.push_back(
            {atlas.name + ("-" + std::to_string(pages.size())) + ".png", {width, height}, {}});

    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [drawing, cutout] = entries[index];
        const auto& [kept, fullWidth, fullHeight] = cutout.placing;
        const int x = items[index].x + extrusion, y = items[index].y + extrusion;
        Page& page = pages[items[index].page];
        page.bitmap.paste(cutout.bitmap, x, y, extrusion);
        for (const std::string& name : drawing->names)
            page.regions.push_back(
                {name, {x, y, kept.width, kept.height, kept.x, kept.y, fullWidth, fullHeight}});
    }
    return pages;
}

std::string describeForSkeletons(const std::vector<Page>& pages) {
    std::string text;
    for (const Page& page : pages) {
        text += "page " + page.file + '\n';
        for (const Region& region : page.regions) {
            text += "region ";
            for (const int number : region.numbers)
                text += std::to_string(number) + ' ';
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
            PropertyList::add(frame, "page", "integer").text() = page;
            for (std::size_t index = 0; index < numberNames.size(); ++index)
                PropertyList::add(frame, numberNames[index], "integer").text() =
                    region.numbers[index];
        }
    }
    return list.text();
}

} // namespace

void writeAtlas(const Atlas& atlas, const std::vector<AtlasEntry>& entries,
                const std::string& folder, Outputs& outputs) {
    const std::vector<Page> pages = layOut(atlas, entries);
    for (const Page& page : pages)
        outputs.write(folder + "/" + page.file, encodePng(page.bitmap));

    const std::string stem = folder + "/" + atlas.name;
    if (atlas.kind == Atlas::Kind::Skeletons)
        outputs.write(stem + ".atlas", describeForSkeletons(pages));
    else
        outputs.write(stem + ".plist", describeSpriteFrames(pages));
}

} // namespace bake
