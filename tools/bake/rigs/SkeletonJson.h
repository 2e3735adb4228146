#pragma once

#include "tools/bake/rigs/Skeleton.h"

#include <nlohmann/json.hpp>

namespace bake {

/// The skeleton as the engine's JSON form has it. Whatever one animation moves, every other one
/// keys at time 0 too, so that none depends on what was played before it.
nlohmann::json toJson(const Skeleton& skeleton);

} // namespace bake
