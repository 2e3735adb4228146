#pragma once

#include "engine/render/Rgba.h"

#include <string>
#include <string_view>

// What the readers of text assets share. A field that is not what it should be throws
// `AssetError`.
namespace engine {

// Each removes what it returns, and the separator after it, from the front of `text`.
std::string_view takeLine(std::string_view& text);
std::string_view takeWord(std::string_view& text);

/// A text that is empty, or ends within a line, has been cut short.
void expectWholeLines(std::string_view text);

int parseInteger(std::string_view field);
/// A finite number.
float parseNumber(std::string_view field);

/// From "rrggbbaa".
Rgba parseRgba(std::string_view field);

/// The name in double quotes, for a message.
std::string inQuotes(std::string_view name);

} // namespace engine
