#pragma once

#include "tools/bake/pictures/Pictures.h"

#include <optional>
#include <string>
#include <vector>

namespace bake {

/// One picture, lifted out of its sheet together with all that it refers to.
struct Drawing {
    std::string place;
    std::vector<std::string> names;
    std::vector<std::string> destinations;
    std::string page; ///< The group whose pages it goes on; by default its sheet's name.
    std::optional<Canvas> canvas;
    std::optional<double> fitMargin;
    std::string markup; ///< the contents of an <svg> element that needs nothing else

    bool goesTo(const std::string& destination) const;
};

struct Sheet {
    std::string path;
    std::vector<Drawing> drawings;

    Fingerprint fingerprint() const;
};

/// The destination of pictures that get a file of their own.
inline constexpr const char* plainImage = "image";

/// Reads the sheets together, as they may refer to each other.
std::vector<Sheet> readSheets(const std::vector<Source>& sources, const std::string& sharedStyle);

} // namespace bake
