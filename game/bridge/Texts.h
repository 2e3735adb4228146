#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorrin {

/// The host's translation of `key`.
std::string localised(std::string_view key);

/// The translation of `key`, with its one number or text filled in by formatText.
std::string localised(std::string_view key, int number);
std::string localised(std::string_view key, std::string_view text);

/// Fills a printf-style format that comes from outside, and so is never given to printf.
///
/// The first "%d" or "%i" takes a number and the first "%s" a text; their "%1$d" and "%1$s" forms
/// take it wherever they stand, and "%%" is a percent sign. Everything else is kept as it stands.
/// The result holds at most maxFormattedBytes.
std::string formatText(std::string_view format, int number);
std::string formatText(std::string_view format, std::string_view text);

inline constexpr std::size_t maxFormattedBytes = 199;

/// The longest start of the UTF-8 `text` that fits in `maxBytes` without splitting a character.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

} // namespace quorrin
