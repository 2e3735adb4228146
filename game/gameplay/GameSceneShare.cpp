/*
 * Draws a picture of the round's result, saves it and offers it for sharing. Figure, logo, border
 * and text lines are made as loose nodes and drawn with the round's background into a render
 * target half as wide as the screen. The logo comes first, since the mode line is placed by it and
 * the score line by the mode line. The same render serves the saved file and the preview in a
 * yes/no popup, whose first choice opens the share sheet.
 */
#include "game/gameplay/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/Text.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/EquipperNode.h"
#include "game/gameplay/PlayerCharacter.h"

// The picture is laid out in the lower-left part of the screen. Its nodes never join the scene, so
// they are gone once it has been drawn.

namespace quorrin {

using namespace engine;

namespace {

constexpr auto pictureFile = "sharePic.png";
constexpr double pictureAspect = 0.61666667;
constexpr std::size_t maxModeBytes = 49;

// Weapons of the Halloween season share one name instead of using their own. The name becomes a
// text key such as HALLOWEEN_CAPS, and the finished line, not just the name, is cut to the byte
// limit.
std::string modeText(const GameScene& round) {
    const std::string name = round.weapon.season == Season::Halloween
                                 ? "HALLOWEEN"
                                 : weaponName(round.weaponId, NameForm::UpperCase);
    return std::string(
        cutToBytes(localised("MODE_FORMATTED", localised(name + "_CAPS")), maxModeBytes));
}

// A weapon with a share pose is drawn with the pistols figure in that pose. Without one, the
// player's own skeleton is used in its "ready" animation.
Skeleton* makeFigure(const GameScene& round, Size picture) {
    const WeaponTraits& weapon = round.weapon;
    const std::string file =
        weapon.sharePose ? figureFile(WeaponId::Pistols) : round.player->skeletonFile;
    auto* figure = create<Skeleton>(round.gameApp.getSkeletonData(file, AssetFile::figureAtlas));
    figure->setAnimation(0, weapon.sharePose ? weapon.sharePose : "ready", true);
    // Moves the animation on by one second, so that the picture does not show its very first
    // frame.
    figure->update(1);
    scaleToHeight(*figure, 0.45f * picture.width);
    figure->setPosition({(0.85f - weapon.shareShift) * widthOf(*figure), 0.5f * heightOf(*figure)});
    // Mirrored after the position is worked out, so that the negative scale plays no part in it.
    if (weapon.shareMirrored)
        figure->setScaleX(-figure->getScaleX());
    create<EquipperNode>()->equipAll(round.gameApp.outfit, *figure);
    return figure;
}

Sprite* makeLogo(Size picture) {
    auto* logo = create<Sprite>("logo.png");
    scaleToWidth(*logo, 0.62f * picture.width);
    logo->setPosition(
        {picture.width - 0.6f * widthOf(*logo), picture.height - 0.85f * heightOf(*logo)});
    return logo;
}

Sprite* makeBorder(Size picture) {
    auto* border = create<Sprite>("sharePicBorder.png");
    scaleToWidth(*border, 0.975f * picture.width);
    border->setPosition(picture.centre());
    return border;
}

DoubleLabel* makeLine(std::string_view text, float height) {
    DoubleLabel* line = makeLabel(text, RoundColour::score);
    line->setAnchorPoint(anchor::middleLeft);
    // A text without height keeps its scale, as there is nothing to divide by.
    if (heightOf(*line) > 0)
        line->setScale(height / heightOf(*line));
    return line;
}

DoubleLabel* makeModeLine(std::string_view text, const Sprite& logo) {
    DoubleLabel* line = makeLine(text, 0.55f * heightOf(logo));
    capWidth(*line, 0.85f * widthOf(logo));
    line->setPosition(logo.getPosition() - Vec2{0.4f * widthOf(logo), 1.15f * heightOf(logo)});
    return line;
}

DoubleLabel* makeScoreLine(int score, const Sprite& logo, const DoubleLabel& modeLine) {
    DoubleLabel* line =
        makeLine(withThousandsMarks(score) + ' ' + localised("PTS"), 0.85f * heightOf(logo));
    const float drop =
        0.55f * heightOf(modeLine) + (line->isTTF() ? 0.6f : 0.35f) * heightOf(*line);
    line->setPosition(modeLine.getPosition() - Vec2{0, drop});
    if (line->isTTF())
        scaleBy(*line, 0.7f);
    return line;
}

} // namespace

void GameScene::takeScoreScreenshot() {
    // Cut to whole pixels: a screen 1334 wide gives a width of 667 and a height of 411, from
    // 411.3. The layout uses the cut values, so it matches the render target exactly.
    const int width = static_cast<int>(visibleSize.width / 2);
    const int height = static_cast<int>(static_cast<float>(width * pictureAspect));
    const Size picture{static_cast<float>(width), static_cast<float>(height)};

    Sprite* logo = makeLogo(picture);
    DoubleLabel* modeLine = makeModeLine(modeText(*this), *logo);
    const RenderTarget target({width, height},
                              {roundBackground, makeBorder(picture), makeFigure(*this, picture),
                               logo, modeLine, makeScoreLine(score, *logo, *modeLine)});
    // Removes the picture of an earlier round first, so that a failed save does not leave an old
    // score to be shared.
    Engine::get().files().removeWritableFile(pictureFile);
    target.saveToFile(pictureFile);

    auto* preview = create<Sprite>(target.makeFrame());
    // The frame of the render target is upside down for a sprite, so the preview is flipped back.
    preview->setFlippedY(true);
    queuePopup({.layout = ButtonConfig::YesNo,
                .title = localised("SHARE_SCORE_TITLE"),
                .onFirst = [this] { showShareSheet(); }})
        ->sharePopupWithSprite(preview);
    engine::log("popupNode getChildrenCount 2 %i",
                static_cast<int>(popupHolder->getChildren().size()));
}

void GameScene::showShareSheet() {
    CrossPlat::showShareSheet(score);
}

// Does nothing if the scene has no popup with the share sheet's tag.
void GameScene::closedShareSheet() {
    if (auto* sheet = getChildByTag<ZalvoPopup2>(RoundTag::ShareSheet))
        sheet->closePopup();
}

} // namespace quorrin
