/*
 * Builds a pugixml tree and saves it as text; keys and values alternate as children of a
 * dictionary, so a key must be directly followed by its value.
 */
#include "tools/bake/core/PropertyList.h"

#include <sstream>

namespace bake {

PropertyList::PropertyList() {
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    dictionary = plist.append_child("dict");
}

std::string PropertyList::text() const {
    std::ostringstream text;
    document.save(text, "");
    return text.str();
}

pugi::xml_node PropertyList::add(pugi::xml_node dictionary, const std::string& key,
                                 const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

} // namespace bake
