#pragma once

#include "tools/bake/core/Oven.h"

namespace bake {

/// Adds the jobs that turn the ".sound" recipes into the MP3 files in "sfx/" and "music/".
void bakeSounds(Oven& oven);

} // namespace bake
