/*
 * Keeps loaded skeleton data in a cache and builds tiled backgrounds. getSkeletonData loads a file
 * on its first request and returns the cached data afterwards; preloadSkeletons uses it to load
 * the menu's files ahead of time, and purgeEnemySkeletonData drops the entries for enemies and
 * thieves. The backgrounds are laid from the centre of the screen outwards.
 */
#include "game/app/GameApp.h"

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/Layout.h"

#include <algorithm>
#include <cmath>

namespace quorrin {

using namespace engine;

namespace {

constexpr std::array menuFigures{"logo.json", "stickmanPistols.json"};

// clang-format off
constexpr std::array menuWidgets{
    "customiseButton.json",    "settingsButton.json",     "playButton.json",
    "faceButton.json",         "shoesButton.json",        "shirtButton.json",
    "hatButton.json",          "getCoinsButton.json",     "glassesButton.json",
    "hairButton.json",         "arrowLeftButton.json",    "arrowRightButton.json",
    "backButton.json",         "buyButton.json",          "musicOffButton.json",
    "musicOnButton.json",      "moreGamesButton.json",    "achievementsButton.json",
    "sfxOffButton.json",       "sfxOnButton.json",        "statsButton.json",
    "leaderboardsButton.json", "creditsButton.json",      "singleplayerButton.json",
    "multiplayerButton.json",  "multiplayerButtonAndroid.json",
    "scoreTag.json",           "restartButton.json",      "shootoutButton.json",
    "battleRoyaleButton.json",
};
// clang-format on

bool namesAnEnemy(std::string_view jsonFile) {
    // The search is case-sensitive, so both spellings are listed, and a match anywhere in the file
    // name counts.
    return std::ranges::any_of(std::array{"enemy", "Enemy", "thief", "Thief"}, [&](auto word) {
        return jsonFile.find(word) != std::string_view::npos;
    });
}

int tilesToCover(float length, float tile) {
    // Rounds up so that no gap is left at the edge: a length of 480 with tiles of 200 needs 2.4,
    // so 3. A length of 0 still gets one tile, while a tile without size gives 0, which avoids the
    // division and leaves the background empty.
    return tile > 0 ? std::max(1, static_cast<int>(std::ceil(length / tile))) : 0;
}

} // namespace

SkeletonDataPtr GameApp::getSkeletonData(std::string_view jsonFile, std::string_view atlasFile) {
    // The JSON name alone is the key. A later call with another atlas still gets the data from the
    // first load, at the scale that was in force then.
    const auto cached = std::ranges::find(skeletonCache, jsonFile, &CachedSkeleton::jsonFile);
    if (cached != skeletonCache.end())
        return cached->data;
    skeletonCache.push_back(
        {std::string(jsonFile), loadSkeletonData(jsonFile, atlasFile, uiScale)});
    return skeletonCache.back().data;
}

void GameApp::preloadSkeletons() {
    for (const char* file : menuFigures)
        getSkeletonData(file, AssetFile::figureAtlas);
    for (const char* file : menuWidgets)
        getSkeletonData(file, AssetFile::widgetAtlas);
}

void GameApp::purgeEnemySkeletonData() {
    // A purged file is loaded again the next time it is asked for.
    std::erase_if(skeletonCache, [](const auto& entry) { return namesAnEnemy(entry.jsonFile); });
}

BgLayerColor* GameApp::createTiledBgSprite(std::string_view imageFile) const {
    auto* background = create<BgLayerColor>();
    // This sprite serves only to measure the image and is not added to the background.
    const Size tile = create<Sprite>(imageFile)->getContentSize();
    const Vec2 centre = winSize.centre();
    // The centre's coordinates are half the screen's size, so the counts are for one quarter.
    for (int column = 0; column < tilesToCover(centre.x, tile.width); ++column) {
        for (int row = 0; row < tilesToCover(centre.y, tile.height); ++row) {
            // One tile in each quarter of the screen, held by the corner that faces the centre.
            for (const Vec2 corner :
                 {anchor::topRight, anchor::bottomRight, anchor::topLeft, anchor::bottomLeft}) {
                // The factor is -1 for a corner coordinate of 1 and +1 for 0, so tiles move away
                // from the centre. With tiles 200 wide, column 1 lies at -200 for the right-hand
                // corners and at +200 for the left-hand ones.
                const Vec2 offset{(1 - 2 * corner.x) * column * tile.width,
                                  (1 - 2 * corner.y) * row * tile.height};
                addSprite(*background, imageFile, centre + offset, 1)->setAnchorPoint(corner);
            }
        }
    }
    return background;
}

} // namespace quorrin
