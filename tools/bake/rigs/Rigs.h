#pragma once

#include "tools/bake/core/Oven.h"
#include "tools/bake/pictures/Pictures.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

/// The skeleton JSON that a rig describes, by skeleton name. `library` holds the rigs that it may
/// include.
std::map<std::string, std::string> compileRig(const Source& rig, const std::vector<Source>& library,
                                              const PictureIndex& pictures);

/// Adds a job for each rig under "rigs".
void bakeRigs(Oven& oven, const PictureIndex& pictures);

} // namespace bake
