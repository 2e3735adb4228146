/*
 * Plans and runs the font jobs. bakeFonts reads the recipes and adds the jobs: a "lettering"
 * statement gives one per font and resolution, a "truetype" statement one that copies a file. When
 * the job of a bitmap font runs, writeBitmapFont draws the glyphs, packs them in padded cells,
 * pastes them on pages and describes the result in a text file beside the pages. Glyphs and cells
 * are matched by index, so neither list may be reordered or filtered alone.
 */
#include "tools/bake/fonts/Fonts.h"

#include "tools/bake/core/Packing.h"
#include "tools/bake/core/Resolution.h"
#include "tools/bake/fonts/Glyphs.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// Added on every side of a picture, so those in neighbouring cells lie at least 4 pixels apart.
constexpr int glyphPadding = 2;

/// A line of a ".fnt" file.
std::string fieldLine(std::string line,
                      std::initializer_list<std::pair<const char*, long>> fields) {
    for (const auto& [name, value] : fields)
        line += std::string(" ") + name + "=" + std::to_string(value);
    return line + "\n";
}

std::vector<PackItem> cellsFor(const std::vector<Glyph>& glyphs, const FontRecipe& font) {
    std::vector<PackItem> cells;
    for (const Glyph& glyph : glyphs) {
        // A picture of 20 by 30 takes a cell of 24 by 34. A blank glyph still takes one of 4 by 4,
        // which keeps the indexes in step.
        const PackItem cell{glyph.picture.width + 2 * glyphPadding,
                            glyph.picture.height + 2 * glyphPadding};
        // pack requires this limit; checking it here lets the error carry the place of the font.
        if (std::max(cell.width, cell.height) > maxPageSide)
            throw BakeError(font.place, "a letter is larger than a page");
        cells.push_back(cell);
    }
    return cells;
}

std::string kerningLines(const Lettering& lettering, const FontRecipe& font, double scale) {
    const auto has = [&font](char32_t character) {
        return std::ranges::count(font.characters, character) > 0;
    };
    std::string lines;
    // A pair counts only if the font lists both characters. An amount of -3 at a scale of 0.5 is
    // -1.5, which lround takes away from zero to -2.
    for (const KerningPair& pair : lettering.kerning)
        if (has(pair.first) && has(pair.second))
            lines += fieldLine("kerning", {{"first", pair.first},
                                           {"second", pair.second},
                                           {"amount", std::lround(pair.amount * scale)}});
    return lines;
}

void writeBitmapFont(Outputs& out, const Typeface& typeface, const Lettering& lettering,
                     const FontRecipe& font, const Resolution& resolution) {
    const std::vector<Glyph> glyphs = drawGlyphs(typeface, lettering.style, font, resolution.scale);
    std::vector<PackItem> cells = cellsFor(glyphs, font);
    std::vector<Bitmap> pages;
    // pack also sets the page and position in each cell, which the loop below reads.
    for (const PageSize& size : pack(cells))
        pages.emplace_back(size.width, size.height);

    std::string characterLines;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        // The cell's corner lies in the padding, so the picture starts 2 pixels further in, and
        // the text names that point.
        const int x = cells[index].x + glyphPadding;
        const int y = cells[index].y + glyphPadding;
        if (!glyph.picture.pixels.empty())
            pages[cells[index].page].paste(glyph.picture, x, y);
        characterLines += fieldLine("char", {{"id", glyph.character},
                                             {"x", x},
                                             {"y", y},
                                             {"width", glyph.picture.width},
                                             {"height", glyph.picture.height},
                                             {"xoffset", glyph.left},
                                             {"yoffset", glyph.top},
                                             {"xadvance", glyph.advance},
                                             {"page", cells[index].page}});
    }

    const std::string folder = std::string(resolution.folder) + "/";
    std::string text = fieldLine(
        "common", {{"lineHeight", std::lround(lettering.style.lineHeight * resolution.scale)}});
    for (std::size_t id = 0; id < pages.size(); ++id) {
        const std::string file = font.name + "-" + std::to_string(id) + ".png";
        writePicture(out, folder + file, pages[id]);
        text += "page id=" + std::to_string(id) + " file=\"" + file + "\"\n";
    }
    out.write(folder + font.name + ".fnt",
              text + characterLines + kerningLines(lettering, font, resolution.scale));
}

void addBitmapFonts(Oven& oven, const Source& recipe, const Statement& statement) {
    const Lettering lettering = parseLettering(statement);
    const Source typefaceFile = oven.source(lettering.typefaceFile);
    // Covers the whole recipe, so a change to one lettering also redoes the fonts of the others in
    // that file. The resolutions are left out because their table is in the core code, which
    // beginStage hashes.
    const Fingerprint inputs(recipe, typefaceFile);
    for (const FontRecipe& font : lettering.fonts)
        for (const Resolution& resolution : resolutions)
            oven.add("font " + font.name + " " + resolution.folder, inputs, [=](Outputs& out) {
                writeBitmapFont(out, Typeface(typefaceFile), lettering, font, resolution);
            });
}

void addCommonFile(Oven& oven, const std::string& name, std::string bytes) {
    // Taken before the bytes are moved into the job. The name of the job is also its path under
    // "common", so two statements for one file collide in Oven::add.
    const Fingerprint inputs(bytes);
    oven.add(name, inputs, [name, bytes = std::move(bytes)](Outputs& out) {
        out.write("common/" + name, bytes);
    });
}

/// A font's name may hold spaces, so it runs up to the word with the extension. Returns the index
/// of the word after it.
std::size_t readName(const Statement& statement, std::string& name) {
    std::size_t next = 1;
    name = statement.word(next++);
    // For "truetype Some Font.ttf some.ttf" the name becomes "Some Font.ttf" and the result is 3.
    // If no word has a dot, the search runs off the line and word fails.
    while (name.find('.') == std::string::npos)
        name += ' ' + statement.word(next++);
    return next;
}

bool isFallback(const Statement& statement, std::size_t flag) {
    if (statement.words.size() > flag && statement.words[flag] != "fallback")
        statement.fail("only \"fallback\" can follow the file");
    return statement.words.size() > flag;
}

} // namespace

void bakeFonts(Oven& oven) {
    std::string fallbacks;
    // Sources come sorted by path, so the fallbacks are listed in the same order in each bake: by
    // recipe, then by line.
    for (const Source& recipe : oven.sources("fonts", ".txt")) {
        for (const Statement& statement : parseStatements(recipe)) {
            if (statement.keyword() == "lettering") {
                addBitmapFonts(oven, recipe, statement);
            } else if (statement.keyword() == "truetype") {
                std::string name;
                const std::size_t file = readName(statement, name);
                addCommonFile(oven, "fonts/" + name, oven.source(statement.word(file)).text);
                if (isFallback(statement, file + 1))
                    fallbacks += "fonts/" + name + "\n";
            } else {
                statement.fail("expected \"lettering\" or \"truetype\"");
            }
        }
    }
    // Without fallbacks there is no job, so Oven::finish deletes a list left by an earlier bake.
    if (!fallbacks.empty())
        addCommonFile(oven, "fonts/fallbacks.txt", fallbacks);
}

} // namespace bake
