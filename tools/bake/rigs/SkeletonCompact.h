#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace bake {

/// The compact form of a skeleton's JSON, which the engine reads without parsing text. It keeps
/// every number as the JSON reader would take it, and the order of everything, so that both forms
/// give the engine the same skeleton.
std::string toCompact(const nlohmann::json& skeleton);

} // namespace bake
