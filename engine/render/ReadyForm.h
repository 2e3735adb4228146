#pragma once

// Beside each PNG picture that it bakes, the asset baker leaves the same pixels in the form in
// which the renderer takes them: premultiplied, rows from the top, uncompressed. Such a file is
// read and uploaded as it lies, many times faster than the PNG decodes. The PNG stays the
// picture's source of truth; the ready form is only ever its exact copy. A picture that is grey in
// every pixel, such as a font's white letters, is kept as grey and alpha alone, as its texture is:
// in half the memory, and drawn to the same pixels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

/// What comes before the pixels, in the machine's own byte order. Its size keeps the pixels aligned
/// for copying. It names the PNG that the pixels were made from, by its size and the hash of its
/// bytes, and holds the hash of the pixels that follow, so that a ready form left behind by another
/// picture, or damaged since, is known as such.
struct ReadyFormHeader {
    /// Each pixel is a `Premultiplied`.
    static constexpr std::array<char, 4> colour{'R', 'G', 'B', 'A'};
    /// Each pixel is a `PremultipliedGrey`: its red, green and blue are all the grey.
    static constexpr std::array<char, 4> grey{'G', 'R', 'E', 'Y'};

    std::array<char, 4> magic = colour;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t reserved = 0;
    std::uint64_t pngBytes = 0;
    std::uint64_t pngHash = 0;
    std::uint64_t pixelHash = 0;
    std::uint64_t reservedToo = 0;
};
static_assert(sizeof(ReadyFormHeader) == 48);

/// Hashes bytes that come in parts, as they are read: four words side by side, so that it keeps up
/// with a copy from memory.
class ReadyFormHash {
public:
    void add(const std::byte* bytes, std::size_t count) {
        total += count;
        // What a previous part left over of a word.
        while (count > 0 && waiting > 0) {
            pending[waiting++] = *bytes++;
            --count;
            if (waiting == sizeof(std::uint64_t)) {
                mix(lanes[lane], word(pending.data()));
                lane = (lane + 1) % lanes.size();
                waiting = 0;
            }
        }
        constexpr std::size_t stride = sizeof(std::uint64_t) * 4;
        if (lane == 0) {
            for (; count >= stride; bytes += stride, count -= stride)
                for (std::size_t each = 0; each < lanes.size(); ++each)
                    mix(lanes[each], word(bytes + each * sizeof(std::uint64_t)));
        }
        for (; count > 0; ++bytes, --count) {
            pending[waiting++] = *bytes;
            if (waiting == sizeof(std::uint64_t)) {
                mix(lanes[lane], word(pending.data()));
                lane = (lane + 1) % lanes.size();
                waiting = 0;
            }
        }
    }

    std::uint64_t value() const {
        std::uint64_t hash = total * multiplier;
        for (const std::uint64_t each : lanes)
            mix(hash, each);
        std::array<std::byte, sizeof(std::uint64_t)> rest{};
        for (std::size_t index = 0; index < waiting; ++index)
            rest[index] = pending[index];
        mix(hash, word(rest.data()) ^ waiting);
        return hash ^ (hash >> 32);
    }

private:
    static constexpr std::uint64_t multiplier = 0x9e3779b97f4a7c15;

    static std::uint64_t word(const std::byte* bytes) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    static void mix(std::uint64_t& hash, std::uint64_t value) {
        hash = (hash ^ value) * multiplier;
        hash ^= hash >> 29;
    }

    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    std::array<std::byte, sizeof(std::uint64_t)> pending{};
    std::size_t waiting = 0;
    std::size_t lane = 0;
    std::uint64_t total = 0;
};

inline std::uint64_t readyFormHash(std::string_view bytes) {
    ReadyFormHash hash;
    hash.add(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size());
    return hash.value();
}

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
