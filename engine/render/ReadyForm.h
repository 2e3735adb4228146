#pragma once

// Beside each PNG picture that it bakes, the asset baker leaves the same pixels in the form in
// which the renderer takes them: premultiplied, rows from the top, uncompressed. Such a file is
// mapped and uploaded as it lies, many times faster than the PNG decodes. The PNG stays the
// picture's source of truth; the ready form is only ever its exact copy.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What comes before the pixels, in the machine's own byte order. Its size keeps the pixels aligned
/// for copying.
struct ReadyFormHeader {
    static constexpr std::array<char, 4> expected{'R', 'G', 'B', 'A'};

    std::array<char, 4> magic = expected;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(ReadyFormHeader) == 16);

/// "figures-0.png" has its ready form in "figures-0.rgba"; a file that is no PNG has none.
inline std::string readyFormPath(std::string_view pngPath) {
    constexpr std::string_view png = ".png";
    if (!pngPath.ends_with(png))
        return {};
    return std::string(pngPath.substr(0, pngPath.size() - png.size())) + ".rgba";
}

} // namespace engine
