#pragma once

#include "tools/bake/core/Oven.h"

namespace bake {

/// Brings the output folder up to date with the sources and returns how many jobs that took.
/// Throws `BakeError` on a bad source.
int bakeAll(const Folders& folders);

} // namespace bake
