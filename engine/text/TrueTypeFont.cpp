/*
 * Serves glyphs of a typeface at one pixel size, drawing each on first request and remembering the
 * result. A character that the typeface lacks is sought in the listed fallbacks, in their order.
 * The picture then goes onto pages shared by the fonts of all sizes, while the glyph with its
 * measures stays in the font that made it.
 */
#include "engine/core/Engine.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/Label.h"
#include "engine/text/Typeface.h"

#include <map>

namespace engine {
namespace {

constexpr std::string_view fallbackListFile = "fonts/fallbacks.txt";

std::shared_ptr<Typeface> loadTypeface(std::string_view file) {
    return Engine::get().assets().load<Typeface>(
        file, [file] { return std::make_shared<Typeface>(Engine::get().files().pathOf(file)); });
}

/// The character from the first fallback that has it. Each is opened only when its turn comes.
std::optional<Typeface::Drawing> drawFallback(char32_t character, float size, int outlineWidth) {
    const auto list = Engine::get().assets().load<const std::string>(fallbackListFile, [] {
        return std::make_shared<std::string>(Engine::get().files().read(fallbackListFile));
    });
    // The views point into the list's text, which `list` keeps alive during the loop. Empty lines
    // and typefaces that did not load are passed over, and without a list there are no fallbacks.
    for (auto files = list ? *list : std::string_view(); !files.empty();) {
        const auto file = takeLine(files);
        if (const auto typeface = file.empty() ? nullptr : loadTypeface(file))
            if (auto drawing = typeface->draw(character, size, outlineWidth))
                return drawing;
    }
    return std::nullopt;
}

/// A typeface at one size. It draws each glyph when it is first asked for.
class TrueTypeFont : public Font {
public:
    // The typeface must not be null. The letters shrink so that leading fits into the asked size:
    // with a leading of 0.25, 40 pixels give letters of size 32. The size is worked out from the
    // member, so `typeface` has to stay declared before `size`.
    TrueTypeFont(std::shared_ptr<Typeface> ownTypeface, float pixelSize)
        : typeface(std::move(ownTypeface)), pixelSize(pixelSize),
          size(pixelSize / (1 + typeface->leading())),
          pages(Engine::get().assets().load<GlyphPages>(
              "glyph pages", [] { return std::make_shared<GlyphPages>(); })) {}

    float lineHeight() const override { return typeface->lineHeight() * size; }

    const Glyph* glyph(char32_t character) override { return outline(character, 0); }

    // A width of 0 stands for the letter itself. Map entries never move, so the pointers handed
    // out last as long as the font.
    const Glyph* outline(char32_t character, int width) override {
        const auto [entry, isNew] = glyphs.try_emplace({character, width});
        if (isNew)
            entry->second = makeGlyph(character, width);
        return entry->second ? &*entry->second : nullptr;
    }

    bool drawsOutlines() const override { return true; }

    // Passes on the full pixel size, not `size`, because the constructor takes the leading off
    // itself. The larger font belongs to this one and must not be used after it.
    Font* enlarged(float scale) override {
        auto& font = enlargements[scale];
        if (!font)
            font = std::make_unique<TrueTypeFont>(typeface, scale * pixelSize);
        return font.get();
    }

private:
    std::optional<Glyph> makeGlyph(char32_t character, int outlineWidth) {
        auto drawing = typeface->draw(character, size, outlineWidth);
        if (!drawing)
            drawing = drawFallback(character, size, outlineWidth);
        if (!drawing)
            return std::nullopt;

        const auto width = static_cast<float>(drawing->image.size.width);
        const auto height = static_cast<float>(drawing->image.size.height);
        // Turns a height above the baseline into one from the top of the line, using this
        // typeface's baseline for fallback glyphs too, so that they stand level. With a baseline
        // 30 pixels down, a picture reaching 20 above it has its top at -10.
        const float top = drawing->topLeft.y - typeface->baseline() * size;
        Glyph made{
            nullptr, {}, {drawing->topLeft.x, top - height, width, height}, drawing->advance};
        // A character without pixels keeps a null texture, but its advance still counts.
        if (!drawing->image.pixels.empty())
            pages->add(drawing->image, made);
        return made;
    }

    std::shared_ptr<Typeface> typeface;
    float pixelSize;
    float size; ///< Of the letters, which make way for any added leading.
    std::shared_ptr<GlyphPages> pages;
    /// By character and outline width. It remembers what is missing too.
    std::map<std::pair<char32_t, int>, std::optional<Glyph>> glyphs;
    std::map<float, std::unique_ptr<TrueTypeFont>> enlargements;
};

} // namespace

FontPtr loadTrueTypeFont(std::string_view file, float pixelSize) {
    const auto typeface = loadTypeface(file);
    if (!typeface)
        return nullptr;
    // One file can serve several sizes, so the size is handed over beside the file name.
    return Engine::get().assets().load<Font>(
        file, [&] { return std::make_shared<TrueTypeFont>(typeface, pixelSize); },
        std::to_string(pixelSize));
}

} // namespace engine
