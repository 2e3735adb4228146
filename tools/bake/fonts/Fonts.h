#pragma once

#include "tools/bake/core/Oven.h"

namespace bake {

/// Adds the jobs for the recipes under "fonts": the bitmap fonts at every resolution, and the
/// TrueType files with their list of fallbacks.
void bakeFonts(Oven& oven);

} // namespace bake
