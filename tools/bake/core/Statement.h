#pragma once

#include "tools/bake/core/Source.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws `BakeError` for `place` unless the whole text is a finite number.
double parseNumber(std::string_view text, const std::string& place);

/// A line of a recipe: words parted by spaces, with the lines indented under it.
/// A "#" that stands alone as a word starts a comment, so "#ff8800" is a word.
struct Statement {
    std::string place; ///< "path:line"
    std::vector<std::string> words;
    std::vector<Statement> children;

    const std::string& keyword() const { return words.front(); }

    // These fail when the word is missing or is no number.
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    double toNumber(std::string_view text) const { return parseNumber(text, place); }

    [[noreturn]] void fail(const std::string& reason) const;
};

/// The statements at the left margin of a recipe.
std::vector<Statement> parseStatements(const Source& source);

std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace bake
