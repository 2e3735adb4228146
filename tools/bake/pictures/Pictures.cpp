/*
 * Runs the picture stage in waves of oven jobs that hand their results on through what the oven
 * keeps. The first wave paints each sheet and keeps its canvases and cutouts, the second makes the
 * pages of each group of drawings, and the third builds the atlases from those pages. The first
 * two are run here, one after the other, since each wave reads what the one before it kept; the
 * atlas jobs are only added. The index returned is read back from the kept canvases.
 */
#include "tools/bake/pictures/Pictures.h"

#include "tools/bake/core/Resolution.h"
#include "tools/bake/pictures/Atlases.h"
#include "tools/bake/pictures/Painter.h"

#include <algorithm>
#include <memory>
#include <set>

namespace bake {
namespace {

using SheetPointer = std::shared_ptr<const Sheet>;

std::string canvasesName(const Sheet& sheet) {
    return sheet.path + ".canvases";
}

std::string cutoutsName(const Sheet& sheet, const Resolution& resolution) {
    return sheet.path + "." + resolution.folder;
}

/// Writes the sheet's plain images, and keeps its canvases and cutouts for what follows.
void paintSheet(const Sheet& sheet, Outputs& outputs) {
    std::string canvases;
    std::array<std::vector<Cutout>, resolutions.size()> cutouts;
    for (const Drawing& drawing : sheet.drawings) {
        const auto [canvas, bitmaps] = paint(drawing);
        // Raw bytes, one `Canvas` per drawing in the sheet's order. `addToIndex` reads them back
        // by position, so both sides must agree on the order and on the struct's layout.
        canvases.append(reinterpret_cast<const char*>(&canvas), sizeof canvas);
        for (std::size_t index = 0; index < resolutions.size(); ++index) {
            // Every drawing is added, even one for plain images alone, so that a cutout's index is
            // also its drawing's index when `addGroupJobs` reads them.
            cutouts[index].push_back(cutOut(bitmaps[index]));
            if (drawing.goesTo(plainImage))
                for (const std::string& name : drawing.names)
                    writePicture(outputs, resolutions[index].folder + ("/" + name) + ".png",
                                 bitmaps[index]);
        }
    }
    outputs.keep(canvasesName(sheet), canvases);
    for (std::size_t index = 0; index < resolutions.size(); ++index)
        outputs.keep(cutoutsName(sheet, resolutions[index]), compress(cutouts[index]));
}

std::string groupPagesName(const std::string& group, const Resolution& resolution) {
    return std::string(resolution.folder) + "/" + group + ".pages";
}

struct Group {
    std::vector<SheetPointer> sheets;
    std::set<std::string> destinations;
    Fingerprint inputs;
};

/// The drawings for the atlases by their groups, each of which has pages of its own.
std::map<std::string, Group> groupsOf(const std::vector<SheetPointer>& sheets) {
    std::map<std::string, Group> groups;
    for (const SheetPointer& sheet : sheets)
        for (const Drawing& drawing : sheet->drawings) {
            if (!goesToAnAtlas(drawing))
                continue;
            Group& group = groups[drawing.page];
            // A sheet's drawings come one after another, so comparing with the last sheet is
            // enough to list it once: for pages a, b, a the third drawing finds its sheet already
            // at the end of group a.
            if (group.sheets.empty() || group.sheets.back() != sheet) {
                group.sheets.push_back(sheet);
                // The whole sheet counts, so retouching any drawing on it changes the inputs of
                // every group it feeds.
                group.inputs.add(Fingerprint(drawing.page, sheet->fingerprint()));
            }
            group.destinations.insert(drawing.destinations.begin(), drawing.destinations.end());
        }
    return groups;
}

void addGroupJobs(Oven& oven, const std::string& name, const Group& group) {
    for (const Resolution& resolution : resolutions)
        oven.add(groupPagesName(name, resolution), group.inputs,
                 [&oven, &resolution, name, sheets = group.sheets](Outputs& outputs) {
                     // The entries point into sheets that the job shares ownership of, so they
                     // stay valid while it runs.
                     std::vector<AtlasEntry> entries;
                     for (const SheetPointer& sheet : sheets) {
                         auto cutouts = decompress(oven.kept(cutoutsName(*sheet, resolution)));
                         // A sheet can also hold drawings of other groups or for plain images
                         // alone, so the test of `groupsOf` is repeated for each.
                         for (std::size_t index = 0; index < cutouts.size(); ++index)
                             if (const Drawing& drawing = sheet->drawings.at(index);
                                 drawing.page == name && goesToAnAtlas(drawing))
                                 entries.push_back({&drawing, std::move(cutouts[index])});
                     }
                     outputs.keep(groupPagesName(name, resolution),
                                  writeGroupPages(name, entries, resolution.folder, outputs));
                 });
}

void addAtlasJobs(Oven& oven, const Atlas& atlas, const std::map<std::string, Group>& groups) {
    std::vector<std::string> names;
    Fingerprint inputs;
    // A group counts as soon as one of its drawings goes to the atlas, and its pages are then
    // passed on whole. An atlas without groups still gets its jobs, with no pages.
    for (const auto& [name, group] : groups)
        if (group.destinations.contains(atlas.name)) {
            names.push_back(name);
            inputs.add(group.inputs);
        }
    for (const Resolution& resolution : resolutions)
        oven.add(std::string(resolution.folder) + "/" + atlas.name, inputs,
                 [&oven, &atlas, &resolution, names](Outputs& outputs) {
                     std::vector<std::string> groupPages;
                     for (const std::string& name : names)
                         groupPages.push_back(oven.kept(groupPagesName(name, resolution)));
                     writeAtlas(atlas, groupPages, resolution.folder, outputs);
                 });
}

void addToIndex(const Oven& oven, const Sheet& sheet, PictureIndex& index) {
    std::vector<Canvas> canvases(sheet.drawings.size());
    oven.kept(canvasesName(sheet))
        .copy(reinterpret_cast<char*>(canvases.data()), canvases.size() * sizeof(Canvas));
    // A drawing with two names and the destinations s1 and image fills four entries.
    for (std::size_t number = 0; number < canvases.size(); ++number)
        for (const std::string& destination : sheet.drawings[number].destinations)
            for (const std::string& name : sheet.drawings[number].names)
                index.canvases[destination][name] = canvases[number];
}

} // namespace

const Canvas* PictureIndex::find(const std::string& destination, const std::string& name) const {
    const auto pictures = canvases.find(destination);
    if (pictures == canvases.end() || !pictures->second.contains(name))
        return nullptr;
    // The pointer leads into this index's own map, so it must not outlive the index.
    return &pictures->second.at(name);
}

Fingerprint PictureIndex::fingerprint() const {
    Fingerprint all;
    // The maps are sorted, so the order of the sheets makes no difference.
    for (const auto& [destination, pictures] : canvases)
        for (const auto& [name, canvas] : pictures)
            all.add(Fingerprint(destination, name, canvas.left, canvas.top, canvas.width,
                                canvas.height));
    return all;
}

PictureIndex bakePictures(Oven& oven) {
    std::vector<SheetPointer> sheets;
    const std::vector<Source> sources = oven.sources("", ".svg");
    const Source style = oven.source("pictures/ink.css");
    // Even where nothing is to be painted again: the pages would not be made the same.
    requireFontsOf(style);
    std::ranges::for_each(sources, requireFontsOf);
    // The shared style becomes part of every drawing's markup, so a change to it alters the
    // fingerprint of each sheet that has drawings.
    for (Sheet& read : readSheets(sources, style.text)) {
        const auto sheet = sheets.emplace_back(std::make_shared<Sheet>(std::move(read)));
        oven.add(sheet->path, sheet->fingerprint(),
                 [sheet](Outputs& outputs) { paintSheet(*sheet, outputs); });
    }
    oven.runJobs();

    const std::map<std::string, Group> groups = groupsOf(sheets);
    for (const auto& [name, group] : groups)
        addGroupJobs(oven, name, group);
    oven.runJobs();
    for (const Atlas& atlas : atlases)
        addAtlasJobs(oven, atlas, groups);
    PictureIndex index;
    for (const SheetPointer& sheet : sheets)
        addToIndex(oven, *sheet, index);
    return index;
}

} // namespace bake
