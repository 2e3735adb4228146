/*
 * Gives checked access to the words and options of one command and computes numbers from their
 * text on demand, so a word may be a formula. Whatever is missing or malformed ends in `fail`,
 * which throws, so callers use the results unchecked.
 */
#include "tools/bake/rigs/Command.h"

#include "tools/bake/core/Source.h"
#include "tools/bake/rigs/Arithmetic.h"

#include <algorithm>

namespace bake {

const std::string& Command::word(std::size_t index) const {
    if (!has(index))
        fail('"' + keyword() + "\" needs more words");
    return words[index];
}

double Command::number(std::size_t index) const {
    return toNumber(word(index));
}

double Command::toNumber(std::string_view text) const {
    const auto value = calculate(text);
    if (!value)
        fail('"' + std::string(text) + "\" is not a number");
    return *value;
}

const std::string* Command::option(std::string_view name) const {
    for (const auto& [key, value] : options)
        if (key == name)
            return &value;
    return nullptr;
}

std::optional<double> Command::numberOption(std::string_view name) const {
    const std::string* text = option(name);
    // An absent option gives an empty result, but one that is present and is no number fails.
    return text ? std::optional(toNumber(*text)) : std::nullopt;
}

void Command::allowOptions(std::initializer_list<std::string_view> names) const {
    // Options are kept as they come, so a handler calls this itself, before it acts.
    for (const auto& given : options)
        if (std::ranges::find(names, given.first) == names.end())
            fail('"' + keyword() + "\" has no option \"" + given.first + '"');
}

void Command::fail(const std::string& reason) const {
    throw BakeError(std::string(place), reason);
}

} // namespace bake
