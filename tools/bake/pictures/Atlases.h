#pragma once

#include "tools/bake/pictures/Cutout.h"
#include "tools/bake/pictures/Sheets.h"

#include <array>

namespace bake {

struct Atlas {
    enum class Kind { Skeletons, SpriteFrames };
    const char* name;
    Kind kind;
};

inline constexpr std::array atlases{
    Atlas{"s1", Atlas::Kind::Skeletons},
    Atlas{"s2", Atlas::Kind::SpriteFrames},
    Atlas{"s3", Atlas::Kind::Skeletons},
};

bool goesToAnAtlas(const Drawing& drawing);

struct AtlasEntry {
    const Drawing* drawing;
    Cutout cutout;
};

/// Packs the pictures of one group on pages of their own, named after it, which every atlas that
/// holds one of them shares; writes the pages into a resolution's folder and returns what lies
/// where, for `writeAtlas`.
std::string writeGroupPages(const std::string& group, const std::vector<AtlasEntry>& entries,
                            const std::string& folder, Outputs& outputs);

/// Writes the description of an atlas from what `writeGroupPages` returned for its groups.
void writeAtlas(const Atlas& atlas, const std::vector<std::string>& groupPages,
                const std::string& folder, Outputs& outputs);

} // namespace bake
