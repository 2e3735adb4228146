#pragma once

#include <pugixml.hpp>

#include <string>

namespace bake {

/// Builds an XML property list.
class PropertyList {
public:
    PropertyList();

    /// The outermost dictionary.
    pugi::xml_node root() const { return dictionary; }
    std::string text() const;

    /// Adds a key to a dictionary and returns its empty value, an element named `type`.
    static pugi::xml_node add(pugi::xml_node dictionary, const std::string& key, const char* type);

private:
    pugi::xml_document document;
    pugi::xml_node dictionary;
};

} // namespace bake
