#pragma once

#include <string>
#include <vector>

namespace quorrin {

/// What the frame's size decides at start-up: which set of pictures is used, and at what scale.
struct ScreenProfile {
    std::vector<std::string> searchPaths; ///< The shared folders, then those of the set.
    float uiScale = 1;
    float aspectRatio = 1;
    bool sixPlusAssets = false;
};

ScreenProfile chooseScreenProfile(float width, float height);

/// A range of aspect ratios, both bounds included.
struct AspectBand {
    float narrowest;
    float widest;

    constexpr bool contains(float aspect) const { return aspect >= narrowest && aspect <= widest; }
};

namespace Aspect {
inline constexpr AspectBand tablet{1.3f, 1.4f};
inline constexpr AspectBand wideWithStatusBar{1.65f, 1.67f};
inline constexpr AspectBand wide{1.7f, 1.8f};
inline constexpr AspectBand twoToOne{1.98f, 2.1f};
} // namespace Aspect

} // namespace quorrin
