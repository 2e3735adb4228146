/*
 * Turns an XML property list into a tree of values that own their text and no longer need the
 * document. The constructor picks the kind from the element's tag and calls `readItems` for
 * collections, which constructs the children in turn. The accessors check the kind through
 * `expect` before they return anything, and errors name the value by its key.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Errors.h"
#include "engine/files/Fields.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Values are read recursively, and a file must not be able to exhaust the stack.
constexpr int maxDepth = 32;
// Up to here a float holds every whole number.
constexpr float largestInteger = 1 << 24;

} // namespace

PropertyList PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result)
        throw AssetError(result.description());
    // Without a `plist` element or a value in it, the node is null, its tag is empty, and the
    // constructor throws.
    return {document.child("plist").first_child(), "plist", 0};
}

PropertyList::PropertyList(const pugi::xml_node& element, std::string key, int depth)
    : name(std::move(key)) {
    const std::string_view tag = element.name();
    if (tag == "dict" || tag == "array") {
        // `kind` already stands at `Collection`.
        readItems(element, tag == "dict", depth + 1);
    } else if (tag == "string") {
        kind = Kind::Text;
        string = element.child_value();
    } else if (tag == "integer" || tag == "real") {
        kind = Kind::Number;
        value = parseNumber(element.child_value());
    } else if (tag == "true" || tag == "false") {
        kind = Kind::Flag;
        value = tag == "true" ? 1 : 0;
    } else {
        throw AssetError(inQuotes(name) + " has no value");
    }
}

void PropertyList::readItems(const pugi::xml_node& element, bool keyed, int depth) {
    // The outermost collection arrives here with depth 1, so 32 nested collections pass and the
    // 33rd throws, even when empty.
    if (depth > maxDepth)
        throw AssetError("values are nested too deeply");
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        if (!keyed) {
            // Items of an array have no key and take the array's name, so that messages can still
            // place them.
            children.push_back({child, name, depth});
            continue;
        }
        if (std::string_view(child.name()) != "key")
            throw AssetError("a value in " + inQuotes(name) + " has no key");
        const char* childKey = child.child_value();
        // Steps from the key to its value; the loop then steps to the next key. A key at the end
        // yields a null node, for which the constructor throws.
        child = child.next_sibling();
        children.push_back({child, childKey, depth});
    }
}

void PropertyList::expect(Kind wanted, const char* description) const {
    if (kind != wanted)
        throw AssetError(inQuotes(name) + " is not " + description);
}

const std::string& PropertyList::text() const {
    expect(Kind::Text, "a text");
    return string;
}

float PropertyList::number() const {
    expect(Kind::Number, "a number");
    return value;
}

int PropertyList::integer() const {
    // `number()` checks the kind before `value` is used directly. The limit also keeps the cast
    // within the range of `int`; 3.0 passes as 3 and 2.5 throws.
    if (std::abs(number()) > largestInteger || value != std::trunc(value))
        throw AssetError(inQuotes(name) + " is not an integer");
    return static_cast<int>(value);
}

bool PropertyList::flag() const {
    expect(Kind::Flag, "true or false");
    return value != 0;
}

const std::vector<PropertyList>& PropertyList::items() const {
    expect(Kind::Collection, "a dictionary or an array");
    return children;
}

const PropertyList* PropertyList::find(std::string_view key) const {
    // `items()` throws unless this is a collection. The search is linear, and the first of several
    // equal keys wins.
    const auto found = std::ranges::find(items(), key, &PropertyList::name);
    return found == children.end() ? nullptr : &*found;
}

// For required keys; `find` returns null instead where a key may be absent. The reference lives no
// longer than this value.
const PropertyList& PropertyList::operator[](std::string_view key) const {
    if (const auto* found = find(key))
        return *found;
    throw AssetError(inQuotes(name) + " lacks " + inQuotes(key));
}

} // namespace engine
