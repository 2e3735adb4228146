/*
 * Small string helpers for text on screen: capitals, line breaks at spaces, and commas between
 * thousands, each built in a copy of its input.
 */
#include "game/app/Text.h"

namespace quorrin {
namespace {

/// The earlier of two equally near spaces; npos when the text has none.
std::size_t nearestSpace(std::string_view text, std::size_t position) {
    const std::size_t after = text.find(' ', position);
    const std::size_t before = text.rfind(' ', position);
    if (after == std::string_view::npos)
        return before;
    if (before == std::string_view::npos)
        return after;
    return after - position < position - before ? after : before;
}

} // namespace

std::string upperCased(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

std::string brokenIntoLines(std::string_view text, int lines) {
    std::string broken(text);
    const std::size_t lineLength = text.size() / lines;
    for (int line = 1; line < lines; ++line) {
        // Searches `broken`, not `text`, so a space that has already become a line break cannot be
        // picked twice.
        const std::size_t space = nearestSpace(broken, lineLength * line);
        if (space != std::string::npos)
            broken[space] = '\n';
    }
    return broken;
}

std::string withThousandsMarks(int number) {
    std::string digits = std::to_string(number);
    // Signed, so that short numbers end the loop at once. 1234567 gets a comma at 4, then at 1:
    // 1,234,567.
    for (auto end = std::ssize(digits) - 3; end > 0; end -= 3)
        digits.insert(digits.begin() + end, ',');
    return digits;
}

} // namespace quorrin
