#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

/// A value of an XML property list: a dictionary, an array, a text, a number or a flag.
/// Malformed XML, a missing key and a value of the wrong kind throw `AssetError`.
class PropertyList {
public:
    /// The outermost value of the document.
    static PropertyList parse(std::string_view xml);

    // The value itself.
    const std::string& text() const;
    float number() const;
    int integer() const;
    bool flag() const;

    /// The values in an array or a dictionary, in the file's order.
    const std::vector<PropertyList>& items() const;
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return name; }

    // The values of a dictionary.
    const PropertyList* find(std::string_view key) const;
    const PropertyList& operator[](std::string_view key) const;

private:
    enum class Kind { Collection, Text, Number, Flag };

    PropertyList(const pugi::xml_node& element, std::string key, int depth);
    void readItems(const pugi::xml_node& element, bool keyed, int depth);
    void expect(Kind wanted, const char* description) const;

    Kind kind = Kind::Collection;
    std::string name;
    std::string string;
    float value = 0;
    std::vector<PropertyList> children;
};

} // namespace engine
