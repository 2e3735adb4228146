/*
 * Turns the indented lines of a source into a tree of statements and reads words and numbers from
 * it. Each statement carries its path and line, so that a mistake found in it later can still be
 * reported at the right spot. Blank lines and comments leave no statement, which is why keyword
 * can rely on a first word.
 */
#include "tools/bake/core/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {

const std::string& Statement::word(std::size_t index) const {
    if (index >= words.size())
        fail("\"" + keyword() + "\" needs more after it");
    return words[index];
}

double Statement::number(std::size_t index) const {
    return toNumber(word(index));
}

void Statement::fail(const std::string& reason) const {
    throw BakeError(place, reason);
}

std::vector<Statement> parseStatements(const Source& source) {
    struct Level {
        std::size_t indent;
        std::vector<Statement>* statements;
    };
    std::vector<Statement> outermost;
    // The open levels, outermost first. Each deeper level points into the last statement of the
    // level before it; that statement stays in place because a list grows only after the levels
    // deeper than it are popped.
    std::vector<Level> levels{{0, &outermost}};

    std::istringstream lines(source.text);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        Statement statement{source.path + ":" + std::to_string(++lineNumber), splitWords(line), {}};
        statement.words.erase(std::ranges::find(statement.words, "#"), statement.words.end());
        if (statement.words.empty())
            continue;

        const std::size_t indent = line.find_first_not_of(" \t");
        if (indent > levels.back().indent && !levels.back().statements->empty())
            levels.push_back({indent, &levels.back().statements->back().children});
        while (indent < levels.back().indent)
            levels.pop_back();
        // After indents of 0, 4 and 8, a line at 2 pops back to 0 and fails here, as does an
        // indented first line.
        if (indent != levels.back().indent)
            statement.fail("the indentation matches no line above");
        levels.back().statements->push_back(std::move(statement));
    }
    return outermost;
}

double parseNumber(std::string_view text, const std::string& place) {
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // from_chars stops at the first character it cannot use, so "12px" leaves `end` short of
    // `last`. It also accepts "inf", hence the last test.
    if (error != std::errc() || end != last || !std::isfinite(number))
        throw BakeError(place, "\"" + std::string(text) + "\" is not a number");
    return number;
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace bake
