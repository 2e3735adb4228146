#pragma once

#include "tools/bake/core/Source.h"

#include <string>
#include <vector>

namespace bake {

/// A step of a rig as it is written. Text in quotes or brackets is one word.
struct Step {
    std::string place; ///< "path:line"
    std::vector<std::string> words;
    /// What follows on the same line after a ";", then what is indented under the line.
    std::vector<Step> body;

    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(place, reason); }
};

std::vector<Step> parseScript(const Source& rig);

} // namespace bake
