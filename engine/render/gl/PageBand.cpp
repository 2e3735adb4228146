#include "engine/render/gl/PageBand.h"

#include <algorithm>
#include <bit>

namespace engine {

Columns Columns::merged(Columns other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(first, other.first), std::max(end, other.end)};
}

Columns bandFor(int width, Columns drawn) {
    const Columns whole{0, width};
    // With the column on either side, which smoothing reads, and which the page holds: at its
    // edges, the whole page repeats its own edge where a band would repeat its other end.
    const Columns read{drawn.first - 1, drawn.end + 1};
    if (drawn.empty() || !std::has_single_bit(static_cast<unsigned>(width)) || read.first < 0 ||
        read.end > width)
        return whole;
    const auto bandWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(read.count())));
    if (bandWidth >= width)
        return whole;
    const int first = std::min(read.first, width - bandWidth);
    return {first, first + bandWidth};
}

bool drawsAsPage(Columns band, int width, Columns drawn) {
    return band.count() == width || (band.first < drawn.first && drawn.end < band.end);
}

} // namespace engine
