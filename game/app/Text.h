#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// Turns a to z into capitals and keeps every other byte, so UTF-8 stays whole.
std::string upperCased(std::string text);

/// Breaks `text` into `lines` lines of about equal length, at the spaces nearest to the dividing
/// points. Gives fewer lines when there are too few spaces.
std::string brokenIntoLines(std::string_view text, int lines);

/// A number that is not negative, with a comma before each group of three digits.
std::string withThousandsMarks(int number);

} // namespace quorrin
