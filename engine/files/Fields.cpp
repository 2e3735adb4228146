/*
 * Cuts text into lines and words without copying, and turns fields into numbers and colours. The
 * take functions advance the caller's view, while the parsers demand that the whole field is used
 * and throw `AssetError` otherwise.
 */
#include "engine/files/Fields.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

std::string_view takeUntil(std::string_view& text, char separator) {
    const auto taken = text.substr(0, text.find(separator));
    // Without a separator, `taken` is the whole text and the extra one would overrun it, hence the
    // minimum: "ab c" leaves "c", and "ab" leaves nothing.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

template <class Number, class... Base>
Number parseWhole(std::string_view field, const char* description, Base... base) {
    Number number{};
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, number, base...);
    // Rejects an empty field, a value out of range, trailing characters as in "12x", and the "inf"
    // and "nan" that `from_chars` accepts for floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number))
        throw AssetError(inQuotes(field) + " is not " + description);
    return number;
}

} // namespace

std::string_view takeLine(std::string_view& text) {
    auto line = takeUntil(text, '\n');
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view takeWord(std::string_view& text) {
    return takeUntil(text, ' ');
}

void expectWholeLines(std::string_view text) {
    if (!text.ends_with('\n'))
        throw AssetError("the last line is incomplete");
}

int parseInteger(std::string_view field) {
    return parseWhole<int>(field, "an integer");
}

float parseNumber(std::string_view field) {
    return parseWhole<float>(field, "a number");
}

Rgba parseRgba(std::string_view field) {
    // Eight hexadecimal digits fill the 32 bits exactly; fewer would parse but shift the channels.
    if (field.size() != 8)
        throw AssetError(inQuotes(field) + " is not a colour");
    const auto bits = parseWhole<std::uint32_t>(field, "a colour", 16);
    const auto channel = [bits](int shift) {
        // "ff800000" gives red 1, green 128/255, and blue and alpha 0.
        return static_cast<float>(bits >> shift & 255) / 255;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string inQuotes(std::string_view name) {
    // A damaged file can put anything here, and the message must stay one short line.
    constexpr std::size_t longestName = 80;
    std::string result(1, '"');
    result.append(name.substr(0, std::min(name.find('\n'), longestName))).push_back('"');
    return result;
}

} // namespace engine
