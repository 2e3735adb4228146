/*
 * Turns the statements of a rig into nested steps. Pieces of a line are joined into whole words,
 * semicolons split the words into steps, and the indented lines below join the same body.
 */
#include "tools/bake/rigs/Script.h"

#include "tools/bake/core/Statement.h"

#include <algorithm>

namespace bake {
namespace {

bool isComplete(const std::string& word) {
    using std::ranges::count;
    return count(word, '"') % 2 == 0 && count(word, '(') == count(word, ')');
}

/// The steps that semicolons part on one line.
std::vector<Step> splitLine(const Statement& line) {
    std::vector<Step> steps;
    bool startsStep = true;
    std::string word;
    for (const std::string& piece : line.words) {
        // `(1`, `+` and `2)` are gathered into the one word `(1 + 2)`; the loop goes on until
        // quotes and brackets balance.
        word += word.empty() ? piece : ' ' + piece;
        if (!isComplete(word))
            continue;
        if (startsStep)
            steps.push_back({line.place, {}, {}});
        startsStep = word.ends_with(';');
        if (startsStep)
            word.pop_back();
        if (word.empty())
            line.fail("a \";\" must follow a word directly");
        // Quotes go only after the check for emptiness, so `""` is a valid empty word. Brackets
        // stay.
        std::erase(word, '"');
        steps.back().words.push_back(std::move(word));
        word.clear();
    }
    if (!word.empty())
        line.fail("a quote or a bracket is not closed");
    return steps;
}

std::vector<Step> toSteps(const std::vector<Statement>& lines) {
    std::vector<Step> steps;
    for (const Statement& line : lines) {
        const std::vector<Step> parts = splitLine(line);
        Step& step = steps.emplace_back(parts.front());
        // In `at 1; pose a; pose b` both poses become the body of `at`, ahead of the indented
        // steps.
        step.body.assign(parts.begin() + 1, parts.end());
        std::ranges::move(toSteps(line.children), std::back_inserter(step.body));
    }
    return steps;
}

} // namespace

std::vector<Step> parseScript(const Source& rig) {
    return toSteps(parseStatements(rig));
}

} // namespace bake
