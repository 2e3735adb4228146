#pragma once

#include <array>

namespace bake {

/// A folder of pictures and fonts, and its scale against the drawings.
struct Resolution {
    const char* folder;
    double scale;
};

// The game also searches "ipad", but then goes on to "hd", which serves it.
inline constexpr std::array resolutions{
    Resolution{"ipadhd", 1.0},
    Resolution{"sixplus", 0.75},
    Resolution{"hd", 0.5},
    Resolution{"sd", 0.25},
};

} // namespace bake
