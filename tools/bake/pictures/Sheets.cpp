/*
 * Turns SVG sheets into drawings that can each be painted alone. `readSheets` parses every source
 * into a `Document` first, because references may cross sheets. It then takes the elements with a
 * `name`: `describe` reads their attributes, many of them inherited, and a `Linker` made for that
 * one picture copies it, the styles and the referenced elements into markup. Clashing names are
 * refused at the end, across all sheets. The documents must stay in place meanwhile, as targets
 * hold pointers to them.
 */
#include "tools/bake/pictures/Sheets.h"

#include "tools/bake/core/Statement.h"
#include "tools/bake/pictures/Atlases.h"

#include <pugixml.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Element = pugi::xml_node;

template <typename Visit>
void forEachElement(Element element, const Visit& visit) {
    visit(element);
    for (Element child : element.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

/// The attribute of the element or else of its nearest ancestor that has one; empty if none does.
std::string inherited(Element element, const char* attribute) {
    // An attribute that is present but empty ends the search too: `page=""` inside a group with a
    // page brings back the default, and `fit=""` switches off an inherited fit.
    for (; element; element = element.parent())
        if (const auto found = element.attribute(attribute))
            return found.value();
    return {};
}

std::vector<std::string> namesOf(Element picture) {
    // With `name="a b"` under `prefix="x-"` the names are x-a and x-b. Only the nearest prefix
    // counts; outer ones are not added up.
    std::vector<std::string> names = splitWords(picture.attribute("name").value());
    for (std::string& name : names)
        name.insert(0, inherited(picture, "prefix"));
    return names;
}

/// Copies a picture inside groups that stand for its ancestors, and returns the outermost.
Element copyWithAncestors(Element picture, Element into) {
    Element copy = into.append_copy(picture);
    // Stops at the document node, which has no parent, so the outermost svg element becomes a
    // group as well. The groups keep transforms and inherited styling in force, while the
    // picture's siblings are left out.
    for (Element ancestor = picture.parent(); ancestor.parent(); ancestor = ancestor.parent()) {
        Element group = into.append_child("g");
        for (const auto attribute : ancestor.attributes())
            if (const std::string_view name = attribute.name(); name != "id" && name != "xmlns")
                group.append_copy(attribute);
        group.append_move(copy);
        copy = group;
    }
    return copy;
}

struct Document;

/// What a "#reference" leads to: an element by its id, or a picture by its name.
struct Target {
    const Document* document;
    Element element;
    bool isPicture;
};

// Targets point back to this object, so it must stay where it was built, and the source must
// outlive it.
struct Document {
    const Source& source;
    pugi::xml_document xml;
    std::map<std::string, Target> targets;
    std::vector<Element> styles;
    std::vector<Element> pictures;

    explicit Document(const Source& source) : source(source) {
        if (const auto parsed = xml.load_buffer(source.text.data(), source.text.size()); !parsed)
            throw BakeError(source.placeOf(parsed.offset), parsed.description());
        if (!xml.child("svg"))
            throw BakeError(source.placeOf(0), "the outermost element must be <svg>");

        forEachElement(xml.child("svg"), [this](Element element) {
            if (const auto id = element.attribute("id"))
                if (!targets.emplace(id.value(), Target{this, element, false}).second)
                    throw BakeError(placeOf(element),
                                    "the id \"" + std::string(id.value()) + "\" is taken");
            if (element.attribute("name"))
                pictures.push_back(element);
            if (std::string_view(element.name()) == "style")
                styles.push_back(element);
        });
        // Added after all the ids, and `emplace` keeps what is there: an id wins over a picture's
        // name, and the first of two pictures with the same name wins.
        for (Element picture : pictures)
            for (const std::string& name : namesOf(picture))
                targets.emplace(name, Target{this, picture, true});
    }

    // Works for elements of the parsed source, not for copies of them, so the linker carries
    // places along as strings.
    std::string placeOf(Element element) const { return source.placeOf(element.offset_debug()); }
};

/// Gathers a picture, the styles it needs and all it refers to into one self-contained piece of
/// markup. References get fresh ids, so that those of different sheets cannot clash.
class Linker {
public:
    explicit Linker(const std::deque<Document>& documents) : documents(documents) {}

    std::string link(const Document& document, Element picture, const std::string& sharedStyle) {
        // The shared style goes first, so that a sheet's rules of equal weight, appended later,
        // override it. One linker serves one call, as `result` and the ids pile up in it.
        result.append_child("style").text() = sharedStyle.c_str();
        definitions = result.append_child("defs");
        resolveUnder(copyWithAncestors(picture, result), document, document.placeOf(picture));
        std::ostringstream markup;
        result.print(markup, "", pugi::format_raw);
        return markup.str();
    }

private:
    void resolveUnder(Element copy, const Document& document, const std::string& place) {
        forEachElement(copy, [&](Element element) {
            element.remove_attribute("id");
            for (auto attribute : element.attributes()) {
                const std::string value = attribute.value();
                if (std::string_view(attribute.name()).ends_with("href")) {
                    if (!value.starts_with('#'))
                        throw BakeError(place, "the reference \"" + value + "\" lacks its #");
                    // Also turns xlink:href into plain href, as the svg element that `View` wraps
                    // around the markup declares no xlink prefix.
                    attribute.set_name("href");
                    attribute = ("#" + include(value.substr(1), document, place)).c_str();
                } else if (value.find(urlStart) != std::string::npos) {
                    attribute = withUrlsResolved(value, document, place).c_str();
                }
            }
        });
        // Marked before its rules are resolved, since those may include targets of the same
        // document, which lead back here.
        if (styled.insert(&document).second)
            for (Element style : document.styles) {
                const std::string rules = withUrlsResolved(style.text().get(), document, place);
                result.append_child("style").text() = rules.c_str();
            }
    }

    std::string withUrlsResolved(std::string text, const Document& document,
                                 const std::string& place) {
        // Each name between the # and the bracket gives way to its new id: in a fresh linker
        // "url(#a) url(#b)" becomes "url(#id0) url(#id1)", provided that a and b refer to nothing
        // else. The search goes on from the new id.
        for (auto at = text.find(urlStart); at != std::string::npos; at = text.find(urlStart, at)) {
            at += urlStart.size();
            const auto length = text.find(')', at) - at;
            text.replace(at, length, include(text.substr(at, length), document, place));
        }
        return text;
    }

    /// Copies the target of a reference in, once, and returns its new id.
    std::string include(const std::string& reference, const Document& from,
                        const std::string& place) {
        const Target& target = find(reference, from, place);
        // Checked before the ids, because a target already has its id while it is still being
        // copied, and a loop would otherwise pass as done.
        if (std::ranges::count(beingIncluded, &target) > 0)
            throw BakeError(place, "#" + reference + " refers to itself");
        const auto [entry, isNew] = ids.emplace(&target, "id" + std::to_string(ids.size()));
        if (isNew) {
            // A picture needs its ancestors for their transforms and styling; an element found by
            // its id is copied without them.
            Element copy = target.isPicture ? copyWithAncestors(target.element, definitions)
                                            : definitions.append_copy(target.element);
            beingIncluded.push_back(&target);
            resolveUnder(copy, *target.document, target.document->placeOf(target.element));
            beingIncluded.pop_back();
            // Set last, because `resolveUnder` strips the ids from all it visits.
            copy.append_attribute("id") = entry->second.c_str();
        }
        return entry->second;
    }

    const Target& find(const std::string& reference, const Document& from,
                       const std::string& place) const {
        // The referring sheet comes first. If two sheets both hold #glow, each can use its own,
        // but a third that asks for it is refused rather than given either.
        if (from.targets.contains(reference))
            return from.targets.at(reference);
        const Target* found = nullptr;
        for (const Document& document : documents) {
            if (!document.targets.contains(reference))
                continue;
            if (found)
                throw BakeError(place, "#" + reference + " is in both " +
                                           found->document->source.path + " and " +
                                           document.source.path);
            found = &document.targets.at(reference);
        }
        if (!found)
            throw BakeError(place, "no sheet has #" + reference);
        return *found;
    }

    static constexpr std::string_view urlStart = "url(#";

    const std::deque<Document>& documents;
    pugi::xml_document result;
    Element definitions;
    // Keyed by address, so a picture reached by two of its names is copied twice.
    std::map<const Target*, std::string> ids;
    std::vector<const Target*> beingIncluded;
    std::set<const Document*> styled;
};

std::vector<double> numbersOf(pugi::xml_attribute attribute, std::size_t count,
                              const std::string& place) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(attribute.value()))
        numbers.push_back(parseNumber(word, place));
    if (numbers.size() != count || numbers[count - 1] <= 0 || numbers[count - 2] <= 0)
        throw BakeError(place, std::string(attribute.name()) + " takes " + std::to_string(count) +
                                   " numbers that end in a positive width and height");
    return numbers;
}

std::optional<Canvas> canvasOf(Element element, const std::string& place) {
    // The nearest element with either attribute decides, and `box` goes before `size` on the same
    // one. A size is centred on the pivot: 40 by 20 gives left -20 and top -10. With neither,
    // `paint` fits a canvas to the ink.
    for (; element; element = element.parent()) {
        if (const auto attribute = element.attribute("box")) {
            const auto box = numbersOf(attribute, 4, place);
            return Canvas{box[0], box[1], box[2], box[3]};
        }
        if (const auto attribute = element.attribute("size")) {
            const auto size = numbersOf(attribute, 2, place);
            return Canvas{-size[0] / 2, -size[1] / 2, size[0], size[1]};
        }
    }
    return std::nullopt;
}

Drawing describe(const Document& document, Element picture) {
    Drawing drawing;
    drawing.place = document.placeOf(picture);
    drawing.names = namesOf(picture);
    if (drawing.names.empty())
        throw BakeError(drawing.place, "the name is empty");

    drawing.destinations = splitWords(inherited(picture, "to"));
    const auto isKnown = [](const std::string& destination) {
        return destination == plainImage || std::ranges::count(atlases, destination, &Atlas::name);
    };
    // The test for emptiness is needed because `all_of` holds for an empty list.
    if (drawing.destinations.empty() || !std::ranges::all_of(drawing.destinations, isKnown))
        throw BakeError(drawing.place, "\"to\" must say s1, s2, s3 or image");

    drawing.page = inherited(picture, "page");
    if (drawing.page.empty())
        drawing.page = std::filesystem::path(document.source.path).stem();
    drawing.canvas = canvasOf(picture, drawing.place);
    if (const std::string fit = inherited(picture, "fit"); !fit.empty()) {
        drawing.fitMargin = parseNumber(fit, drawing.place);
        const Canvas canvas = drawing.canvas.value_or(Canvas{});
        // Keeps the room in `fitting` above zero: on 40 by 20 a fit of 10 is refused, as 2 * 10
        // reaches 20, while 9 leaves 22 by 2.
        if (!drawing.canvas || 2 * *drawing.fitMargin >= std::min(canvas.width, canvas.height))
            throw BakeError(drawing.place, "\"fit\" needs a box or size larger than its margins");
    }
    return drawing;
}

void refuseDoubleNames(const std::vector<Sheet>& sheets) {
    // One name may serve several destinations, but only once in each. A name or destination
    // repeated within one drawing is refused as well, with that drawing's own place in the
    // message.
    std::map<std::pair<std::string, std::string>, std::string> places;
    for (const Sheet& sheet : sheets)
        for (const Drawing& drawing : sheet.drawings)
            for (const std::string& destination : drawing.destinations)
                for (const std::string& name : drawing.names)
                    if (const auto [first, isNew] =
                            places.insert({{destination, name}, drawing.place});
                        !isNew)
                        throw BakeError(drawing.place,
                                        "\"" + name + "\" is already drawn at " + first->second);
}

} // namespace

bool Drawing::goesTo(const std::string& destination) const {
    return std::ranges::count(destinations, destination) > 0;
}

Fingerprint Sheet::fingerprint() const {
    // `place` is left out, so a drawing that merely shifts within its file changes nothing. A
    // missing canvas counts as zeros, which no given one has, since its width must be positive. A
    // margin of 0 needs the flag to differ from none.
    Fingerprint all(path);
    for (const Drawing& drawing : drawings) {
        const Canvas canvas = drawing.canvas.value_or(Canvas{});
        all.add(Fingerprint(drawing.names, drawing.destinations, drawing.page, drawing.markup,
                            canvas.left, canvas.top, canvas.width, canvas.height,
                            drawing.fitMargin.has_value(), drawing.fitMargin.value_or(0)));
    }
    return all;
}

std::vector<Sheet> readSheets(const std::vector<Source>& sources, const std::string& sharedStyle) {
    const std::deque<Document> documents(sources.begin(), sources.end());
    std::vector<Sheet> sheets;
    for (const Document& document : documents) {
        Sheet& sheet = sheets.emplace_back(Sheet{document.source.path, {}});
        for (Element picture : document.pictures) {
            sheet.drawings.push_back(describe(document, picture));
            sheet.drawings.back().markup = Linker(documents).link(document, picture, sharedStyle);
        }
    }
    refuseDoubleNames(sheets);
    return sheets;
}

} // namespace bake
