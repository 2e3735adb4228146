/*
 * Picks a picture set from the frame's width and aspect ratio, then derives the search paths and
 * the UI scale from it.
 */
#include "game/app/ScreenProfile.h"

namespace quorrin {
namespace {

struct PictureSet {
    std::vector<std::string> folders;
    float baseScale;
    float widthFactor;
};

PictureSet choosePictureSet(float width, float aspect) {
    // The larger sets are tested first. A wide frame under 1500 falls through to "hd", and a
    // tablet under 1600 gets "ipad" with "hd" behind it.
    if (Aspect::wide.contains(aspect) && width >= 1500)
        return {{"sixplus"}, 0.75f, width / 2208};
    if (Aspect::tablet.contains(aspect) && width >= 1600)
        return {{"ipadhd"}, 1.0f, width / 2048};
    if (Aspect::tablet.contains(aspect))
        return {{"ipad", "hd"}, 0.5f, width / 1024};
    if (Aspect::wide.contains(aspect) || width > 650)
        return {{"hd"}, 0.5f, width / 960 * 0.75f};
    return {{"sd"}, 0.25f, width / 480 * 0.75f};
}

} // namespace

ScreenProfile chooseScreenProfile(float width, float height) {
    ScreenProfile profile;
    profile.aspectRatio = width / height;
    const PictureSet set = choosePictureSet(width, profile.aspectRatio);
    profile.searchPaths = {"json", "common", "Defaults", "music", "sfx", "particles"};
    profile.searchPaths.insert(profile.searchPaths.end(), set.folders.begin(), set.folders.end());
    // A tablet frame 1024 wide gives 0.5 * 1 = 0.5; an "hd" frame 960 wide gives 0.5 * 0.75 =
    // 0.375.
    profile.uiScale = set.baseScale * set.widthFactor;
    profile.sixPlusAssets = set.folders.front() == "sixplus";
    return profile;
}

} // namespace quorrin
