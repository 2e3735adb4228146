#pragma once

// Beside each PNG picture that it bakes, the asset baker leaves the same pixels in the form in
// which the renderer takes them: premultiplied, rows from the top, uncompressed. Such a file is
// mapped and uploaded as it lies, many times faster than the PNG decodes. The PNG stays the
// picture's source of truth; the ready form is only ever its exact copy. A picture that is grey in
// every pixel, such as a font's white letters, is kept as grey and alpha alone, as its texture is:
// in half the memory, and drawn to the same pixels.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What comes before the pixels, in the machine's own byte order. Its size keeps the pixels aligned
/// for copying.
struct ReadyFormHeader {
    /// Each pixel is a `Premultiplied`.
    static constexpr std::array<char, 4> colour{'R', 'G', 'B', 'A'};
    /// Each pixel is a `PremultipliedGrey`: its red, green and blue are all the grey.
    static constexpr std::array<char, 4> grey{'G', 'R', 'E', 'Y'};

    std::array<char, 4> magic = colour;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(ReadyFormHeader) == 16);

/// A pixel of a picture that is grey all over.
struct PremultipliedGrey {
    std::uint8_t grey = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const PremultipliedGrey&) const = default;
};
static_assert(sizeof(PremultipliedGrey) == 2);

/// "figures-0.png" has its ready form in "figures-0.rgba"; a file that is no PNG has none.
inline std::string readyFormPath(std::string_view pngPath) {
    constexpr std::string_view png = ".png";
    if (!pngPath.ends_with(png))
        return {};
    return std::string(pngPath.substr(0, pngPath.size() - png.size())) + ".rgba";
}

} // namespace engine
