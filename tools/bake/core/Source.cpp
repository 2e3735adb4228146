/*
 * Derives names and places from a source's path and text.
 */
#include "tools/bake/core/Source.h"

#include <algorithm>

namespace bake {

std::string Source::stem() const {
    // Without a slash, rfind gives npos, and npos + 1 is 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::string Source::placeOf(std::size_t offset) const {
    const auto before = std::string_view(text).substr(0, offset);
    return path + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
}

} // namespace bake
