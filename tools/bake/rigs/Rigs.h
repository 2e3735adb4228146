#pragma once

#include "tools/bake/core/Oven.h"
#include "tools/bake/pictures/Pictures.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace bake {

/// The skeletons that a rig describes, in their JSON form, by skeleton name. `library` holds the
/// rigs that it may include.
std::map<std::string, nlohmann::json>
compileRig(const Source& rig, const std::vector<Source>& library, const PictureIndex& pictures);

/// Adds a job for each rig under "rigs", which writes the compact form of its skeletons.
void bakeRigs(Oven& oven, const PictureIndex& pictures);

} // namespace bake
