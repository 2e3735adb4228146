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

struct AtlasEntry {
    const Drawing* drawing;
    Cutout cutout;
};

/// Packs the entries and writes the pages and their description into a resolution's folder.
void writeAtlas(const Atlas& atlas, const std::vector<AtlasEntry>& entries,
                const std::string& folder, Outputs& outputs);

} // namespace bake
