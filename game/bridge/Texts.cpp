/*
 * Fetches translations from the host and fills in one number or text by hand, so a wrong
 * conversion in a translation is copied instead of reading an argument that was never passed.
 * formatText chooses the letters that suit the value's type, fill builds the result from left to
 * right, and cutToBytes limits its length.
 */
#include "game/bridge/Texts.h"

#include "game/bridge/CrossPlat.h"

namespace quorrin {
namespace {

/// `conversions` holds the letters that may stand for `value`.
std::string fill(std::string_view format, std::string_view conversions, std::string_view value) {
    const auto startsWithConversion = [&](std::string_view lead) {
        return format.starts_with(lead) && format.size() > lead.size() &&
               conversions.find(format[lead.size()]) != std::string_view::npos;
    };

    std::string result;
    const auto replace = [&](std::size_t length, std::string_view replacement) {
        // The value goes straight to the result and is not scanned again, so a "%s" inside it
        // stays as it is.
        result += replacement;
        format.remove_prefix(length);
    };

    bool valueTaken = false;
    while (!format.empty()) {
        // Tested first, so that "100%%d" becomes "100%d" and its "%d" takes no value.
        if (format.starts_with("%%")) {
            replace(2, "%");
        } else if (startsWithConversion("%1$")) {
            replace(4, value);
        } else if (!valueTaken && startsWithConversion("%")) {
            replace(2, value);
            valueTaken = true;
        } else {
            replace(1, format.substr(0, 1));
        }
    }
    result.resize(cutToBytes(result, maxFormattedBytes).size());
    return result;
}

bool continuesCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 passes, while the lead byte 0xC3 does
    // not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string localised(std::string_view key) {
    return CrossPlat::getLocalisedString(key);
}

std::string localised(std::string_view key, int number) {
    return formatText(localised(key), number);
}

std::string localised(std::string_view key, std::string_view text) {
    return formatText(localised(key), text);
}

std::string formatText(std::string_view format, int number) {
    return fill(format, "di", std::to_string(number));
}

std::string formatText(std::string_view format, std::string_view text) {
    return fill(format, "s", text);
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    // Looks at the first byte to be dropped and backs up while it lies inside a character. Cutting
    // the bytes C3 A9 to 1 finds A9, goes back to 0 and gives the empty text.
    while (maxBytes > 0 && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace quorrin
