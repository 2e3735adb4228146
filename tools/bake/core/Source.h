#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// Stops the bake. The message reads "pictures/hats.svg:12: the reason".
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& place, const std::string& reason)
        : std::runtime_error(place + ": " + reason) {}
};

/// A file that the bake reads.
struct Source {
    std::string path; ///< from the top of the sources, or absolute for a file of the system
    std::string text;

    /// The file's name without folder and extension.
    std::string stem() const;

    /// "path:line" of a position in the text.
    std::string placeOf(std::size_t offset) const;
};

} // namespace bake
