/*
 * Turns the SVG markup of a drawing into bitmaps with plain, unmultiplied colours, one for each
 * resolution, with librsvg painting through Cairo. `paint` settles the canvas first, either the
 * one given or one measured from the ink, then builds a `View` of the area to show and paints it
 * at every scale. Measuring goes through `View` as well: it paints a trial bitmap and turns its
 * ink bounds back into drawing coordinates. The font check paints nothing; it picks names out of
 * the source text and asks fontconfig about those that are not generic.
 */
#include "tools/bake/pictures/Painter.h"

#include "tools/bake/core/Packing.h"
#include "tools/bake/core/Resolution.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <regex>

namespace bake {
namespace {

/// Cairo paints words of premultiplied ARGB.
Pixel fromCairo(Pixel painted) {
    const auto word = std::bit_cast<std::uint32_t>(painted);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0)
        return {};
    // Undoes the premultiplying, rounded to nearest: alpha 128 with a stored 64 gives (64 * 255 +
    // 64) / 128 = 128. Alpha zero has returned above, as it would divide by zero.
    const auto channel = [&](int shift) {
        const std::uint32_t value = (word >> shift) & 0xff;
        return static_cast<std::uint8_t>(alpha == 0xff ? value
                                                       : (value * 0xff + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// A part of a drawing, ready to be painted at any size.
class View {
public:
    View(const Drawing& drawing, const Canvas& area) : drawing(drawing) {
        // The area is stretched to the bitmap on both axes. The bitmap's sides are rounded to
        // whole pixels, and a kept aspect ratio would leave a strip bare wherever rounding changed
        // the proportions.
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" )"
                          R"(viewBox=")";
        for (const double number : {area.left, area.top, area.width, area.height})
            svg += std::to_string(number) + ' ';
        svg.back() = '"';
        svg += ">" + drawing.markup + "</svg>";

        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                               svg.size(), &error));
        check(error);
    }

    Bitmap painted(double width, double height) const {
        Bitmap bitmap(wholePixels(width), wholePixels(height));
        // Cairo paints straight into the bitmap's own memory, so the pixels are converted only
        // once the surface is destroyed. The error is checked after the clean-up, because throwing
        // earlier would leak the context and the surface.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
            bitmap.width, bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel)));
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
        GError* error = nullptr;
        rsvg_handle_render_document(handle.get(), context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        check(error);

        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), fromCairo);
        return bitmap;
    }

private:
    // At least one pixel, so that a sliver of 0.3 still gets a bitmap.
    static int wholePixels(double length) { return std::max(1, int(std::lround(length))); }

    void check(GError* error) const {
        if (!error)
            return;
        const std::string reason = error->message;
        g_error_free(error);
        throw BakeError(drawing.place, reason);
    }

    const Drawing& drawing;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

Canvas grown(const Canvas& area, double margin) {
    return {area.left - margin, area.top - margin, area.width + 2 * margin,
            area.height + 2 * margin};
}

// `pixelSize` is in drawing units per pixel, which turns the ink's pixels back into coordinates:
// with left at -100 and pixels of 16, ink from column 3 starts at -52. Ink of no width throws
// here, so `fitting` never divides by a zero width.
Canvas inkWithin(const Drawing& drawing, const Canvas& area, double pixelSize) {
    const PixelRect ink =
        View(drawing, area).painted(area.width / pixelSize, area.height / pixelSize).inkBounds();
    if (ink.width == 0)
        throw BakeError(drawing.place, "\"" + drawing.names.front() + "\" draws nothing");
    return {area.left + ink.x * pixelSize, area.top + ink.y * pixelSize, ink.width * pixelSize,
            ink.height * pixelSize};
}

/// Measured in pixels, first coarsely, as the shapes' own extents would ignore clipping.
Canvas inkOf(const Drawing& drawing) {
    constexpr double coarsePixel = 16;
    // The first pass covers `maxPageSide` on every side of the pivot; ink beyond that does not
    // count. The second paints one pixel per unit over the rough bounds widened by 32, since
    // coarse pixels can lose faint edges.
    const Canvas rough = inkWithin(drawing, grown({}, maxPageSide), coarsePixel);
    return inkWithin(drawing, grown(rough, 2 * coarsePixel), 1);
}

/// A canvas around the ink whose sides are whole pixels at every resolution. Even the coarsest has
/// a clear pixel all round, without which a turned sprite's edge is jagged.
Canvas hugging(const Canvas& ink) {
    // Counts on the last resolution being the coarsest. At a scale of 0.25 the grain is 4, so ink
    // 10 wide grows to 18 and is rounded up to 20; the extra falls on the right and bottom.
    const double grain = 1 / resolutions.back().scale;
    Canvas canvas = grown(ink, grain);
    canvas.width = std::ceil(canvas.width / grain) * grain;
    canvas.height = std::ceil(canvas.height / grain) * grain;
    return canvas;
}

/// The area to show on a canvas so that the ink fills it but for the margin.
Canvas fitting(const Canvas& ink, const Canvas& canvas, double margin) {
    // The tighter side decides the zoom. For a canvas of 100 by 100, a margin of 10 and ink of 40
    // by 20, the room is 80 by 80, the zoom is 2 and the area shown is 50 by 50 around the ink's
    // centre.
    const Canvas room = grown(canvas, -margin);
    const double zoom = std::min(room.width / ink.width, room.height / ink.height);
    const double width = canvas.width / zoom, height = canvas.height / zoom;
    return {ink.centreX() - width / 2, ink.centreY() - height / 2, width, height};
}

/// Whether the family that the painter's font system chooses for that name is the one named.
bool isInstalled(const std::string& family) {
    static std::mutex oneAtATime; // The default configuration is loaded on first use.
    const std::scoped_lock lock(oneAtATime);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPatternAddString(pattern.get(), FC_FAMILY, name);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with its nearest font even when the family is missing, so only the names
    // in the answer tell. A font can carry several, hence the loop.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* chosen = nullptr;
    for (int index = 0;
         match && FcPatternGetString(match.get(), FC_FAMILY, index, &chosen) == FcResultMatch;
         ++index)
        if (FcStrCmpIgnoreCase(chosen, name) == 0)
            return true;
    return false;
}

} // namespace

void requireFontsOf(const Source& source) {
    // A property of a style sheet or of a style attribute, or an attribute of its own.
    static const std::regex declaration(R"re(font-family\s*(?::([^;}<>\n]*)|=\s*"([^"]*)"))re");
    constexpr std::array<std::string_view, 7> generic{
        "serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui", "inherit"};
    for (auto found = std::sregex_iterator(source.text.begin(), source.text.end(), declaration);
         found != std::sregex_iterator(); ++found) {
        const std::string list = (*found)[1].matched ? (*found)[1].str() : (*found)[2].str();
        // Families, each in quotes or not, apart by commas, up to where the attribute ends.
        for (std::size_t at = 0; at < list.size();) {
            at = list.find_first_not_of(" \t", at);
            if (at == std::string::npos)
                break;
            const char quote = list[at] == '"' || list[at] == '\'' ? list[at] : '\0';
            const std::size_t from = quote ? at + 1 : at;
            // Where nothing ends the name, the search gives npos and the minimum makes it the end
            // of the list. An unquoted name also stops at a quote, which is where a style
            // attribute closes.
            const std::size_t to = std::min(
                list.find_first_of(quote ? std::string(1, quote) : std::string(",\"'"), from),
                list.size());
            std::string name = list.substr(from, to - from);
            name.erase(name.find_last_not_of(" \t") + 1);
            if (!name.empty() && std::ranges::count(generic, name) == 0 && !isInstalled(name))
                throw BakeError(source.placeOf(static_cast<std::size_t>(found->position())),
                                "the font \"" + name + "\" is not installed");
            at = list.find_first_not_of(" \t", quote ? to + 1 : to);
            if (at == std::string::npos || list[at] != ',')
                break;
            ++at;
        }
    }
}

Painting paint(const Drawing& drawing) {
    // `describe` accepts a fit margin only along with a canvas, so the ink is measured at most
    // once.
    const Canvas canvas = drawing.canvas ? *drawing.canvas : hugging(inkOf(drawing));
    if (std::max(canvas.width, canvas.height) > maxPageSide)
        throw BakeError(drawing.place, "\"" + drawing.names.front() + "\" is larger than " +
                                           std::to_string(maxPageSide) + " pixels");

    const View view(drawing, drawing.fitMargin ? fitting(inkOf(drawing), canvas, *drawing.fitMargin)
                                               : canvas);
    Painting painting{canvas, {}};
    for (const Resolution& resolution : resolutions)
        painting.bitmaps.push_back(
            view.painted(canvas.width * resolution.scale, canvas.height * resolution.scale));
    return painting;
}

} // namespace bake
