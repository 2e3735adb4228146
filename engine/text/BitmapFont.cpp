/*
 * Builds a font from a text description, in which the first word of a line tells its kind and the
 * rest are `name=value` fields. Page lines load textures and glyph lines cut regions out of them,
 * so a page has to come before its glyphs. Once reading ends the tables no longer change, and a
 * label's questions are answered by looking them up.
 */
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/render/Region.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

#include <map>

namespace engine {
namespace {

/// The value of `name=value` among the fields of a line, without its quotes.
std::string_view field(std::string_view fields, std::string_view name) {
    while (!fields.empty()) {
        const std::string_view rest = fields;
        const std::string_view word = takeWord(fields);
        // The `=` must follow at once, so that a search for `x` passes over `xoffset=3`.
        if (!word.starts_with(name) || !word.substr(name.size()).starts_with('='))
            continue;
        // Taken from the rest of the line rather than from the word, since a quoted value may hold
        // spaces: `file="my page.png"` gives `my page.png`. Without a closing quote it runs to the
        // end of the line.
        const auto value = rest.substr(name.size() + 1);
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1)
                                      : word.substr(name.size() + 1);
    }
    throw AssetError("a line lacks " + inQuotes(name));
}

int integer(std::string_view fields, std::string_view name) {
    return parseInteger(field(fields, name));
}

float number(std::string_view fields, std::string_view name) {
    return parseNumber(field(fields, name));
}

/// A font whose glyphs were drawn in advance.
class BitmapFont : public Font {
public:
    /// Null when a page cannot be loaded, which has then had its log line.
    static FontPtr read(std::string_view text) {
        expectWholeLines(text);
        auto font = std::make_shared<BitmapFont>();
        while (!text.empty()) {
            auto fields = takeLine(text);
            const auto kind = takeWord(fields);
            if (kind == "common")
                font->height = number(fields, "lineHeight");
            else if (kind == "char")
                font->readGlyph(fields);
            else if (kind == "kerning")
                font->readKerning(fields);
            else if (kind == "page" && !font->loadPage(fields))
                return nullptr;
        }
        // Checked after the last line, since the height and the glyphs come from different lines.
        if (font->height <= 0 || font->glyphs.empty())
            throw AssetError("it has no line height or no glyphs");
        return font;
    }

    float lineHeight() const override { return height; }

    const Glyph* glyph(char32_t character) override {
        const auto found = glyphs.find(character);
        return found == glyphs.end() ? nullptr : &found->second;
    }

    float kerning(char32_t first, char32_t second) const override {
        const auto found = kerningPairs.find({first, second});
        return found == kerningPairs.end() ? 0 : found->second;
    }

private:
    bool loadPage(std::string_view fields) {
        auto& page = pages[integer(fields, "id")];
        page = Engine::get().assets().texture(field(fields, "file"));
        return page != nullptr;
    }

    void readGlyph(std::string_view fields) {
        const auto page = pages.find(integer(fields, "page"));
        if (page == pages.end())
            throw AssetError("a glyph is on no page");
        Region region{integer(fields, "x"), integer(fields, "y"), integer(fields, "width"),
                      integer(fields, "height")};
        region.fullWidth = region.width;
        region.fullHeight = region.height;
        const SpriteFrame frame = region.toFrame(std::string(field(fields, "id")), page->second);

        // The file counts offsets down from the top of the line, while y grows upwards here: a
        // yoffset of 5 and a height of 20 give a box from -25 up to -5.
        const Rect box{number(fields, "xoffset"), -number(fields, "yoffset") - frame.size.height,
                       frame.size.width, frame.size.height};
        // A glyph without width gets no texture, so a label draws nothing for it but still moves
        // the pen by its advance.
        glyphs[integer(fields, "id")] = {region.width > 0 ? frame.texture.get() : nullptr,
                                         frame.area, box, number(fields, "xadvance")};
    }

    void readKerning(std::string_view fields) {
        kerningPairs[{integer(fields, "first"), integer(fields, "second")}] =
            number(fields, "amount");
    }

    float height = 0;
    // Keeps alive the textures that the glyphs point to without owning them.
    std::map<int, std::shared_ptr<Texture>> pages;
    std::unordered_map<char32_t, Glyph> glyphs;
    // An ordered map, since the standard library has no hash for a pair.
    std::map<std::pair<char32_t, char32_t>, float> kerningPairs;
};

} // namespace

FontPtr loadBitmapFont(std::string_view file) {
    return Engine::get().assets().load<Font>(
        file, [file] { return BitmapFont::read(Engine::get().files().read(file)); });
}

} // namespace engine
