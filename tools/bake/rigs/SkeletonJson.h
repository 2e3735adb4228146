#pragma once

#include "tools/bake/rigs/Skeleton.h"

#include <string>

namespace bake {

/// The file that the engine reads. Whatever one animation moves, every other one keys at time 0
/// too, so that none depends on what was played before it.
std::string toJson(const Skeleton& skeleton);

} // namespace bake
