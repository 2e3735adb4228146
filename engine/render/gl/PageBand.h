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
/// column on either side, which smoothing reads) to the same pixels as the whole page: as many as
/// the page's width divided by a power of two. The texture holds each at its column across the
/// page modulo the texture's width, and repeats across the page: sampled at the page's own texture
/// coordinates multiplied by the same power of two, which rounds nothing, it gives the page's
/// pixels. The whole page when nothing narrower would do, as for a width that is no power of two,
/// or when nothing is known to be drawn.
Columns bandFor(int width, Columns drawn);
/// Whether a texture that holds `band` of that page draws `drawn` as the whole page does.
bool drawsAsPage(Columns band, int width, Columns drawn);

} // namespace engine
