#pragma once

#include "tools/bake/core/Oven.h"

namespace bake {

struct PictureIndex;

/// Adds the jobs that turn the ".effect" recipes into the emitters in "particles/".
void bakeParticles(Oven& oven, const PictureIndex& pictures);

} // namespace bake
