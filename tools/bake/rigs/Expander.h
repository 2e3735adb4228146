#pragma once

#include "tools/bake/core/Source.h"
#include "tools/bake/rigs/Command.h"

#include <functional>
#include <vector>

namespace bake {

/// Plays out a rig's variables, tables, loops, conditions, definitions and includes, and hands
/// each of the plain commands that remain to `run`.
void expandRig(const Source& rig, const std::vector<Source>& library,
               const std::function<void(const Command&)>& run);

} // namespace bake
