#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A step of a rig with its variables filled in: plain words, and options written `name=value`.
struct Command {
    std::string_view place; ///< "path:line"
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;

    const std::string& keyword() const { return words.front(); }
    bool has(std::size_t index) const { return index < words.size(); }

    // These fail when the word is missing or is no number.
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    double toNumber(std::string_view text) const;

    /// Null when the option is not given.
    const std::string* option(std::string_view name) const;
    std::optional<double> numberOption(std::string_view name) const;
    /// Fails on an option that is not listed, which is most likely a slip of the pen.
    void allowOptions(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void fail(const std::string& reason) const;
};

} // namespace bake
