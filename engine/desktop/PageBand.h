#pragma once

namespace engine {

/// Columns of a page, from `first` up to `end`.
struct Columns {
    int first = 0;
    int end = 0;

    bool empty() const { return end <= first; }
    int count() const { return end - first; }
    bool operator==(const Columns&) const = default;
    Columns merged(Columns other) const;
};

/// The fewest columns of a page `width` wide that a texture can hold for drawing `drawn` (and the
/// pixels beside it, which smoothing reads) to the same pixels as the whole page: a band as wide as
/// the page divided by a power of two, starting at a multiple of its own width. Repeated across
/// the page, the band then holds the drawn pixels at their own texture coordinates once these are
/// multiplied by the same power of two, which rounds nothing. The whole page when nothing narrower
/// would do, as for a width that is no power of two, or when nothing is known to be drawn.
Columns bandFor(int width, Columns drawn);
/// Whether a texture that holds `band` of that page draws `drawn` as the whole page does.
bool drawsAsPage(Columns band, int width, Columns drawn);

} // namespace engine
