/*
 * Builds the graphics of one enemy for its panel, either as a gunman or as a thief. The setup
 * fixes panel and role first, because the file name, the mirroring and the bone for the spray
 * depend on them. The skeletons come before the positions, which are measured in figure widths,
 * and the reset comes last, when everything exists. A change of role removes the graphics and runs
 * the same setup again for the same panel.
 */
#include "game/gameplay/BasicEnemy.h"

#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"

namespace quorrin {

using namespace engine;

namespace {

// Comes to 0.0066, so on a screen 1000 high the bottom row stands at 6.6 and the top row at 993.4.
constexpr float edgeMargin = 0.02f * 0.33f; ///< Of the screen's height.
constexpr float longBarrelScale = 0.6f;
constexpr int halloweenSkins = 3;
constexpr int questSkin = 1;

struct RowLayout {
    const char* word;
    float y;     ///< Of the screen's height.
    float inset; ///< From the side of the screen, of the figure's width.
};

constexpr ByRow<RowLayout> rowLayouts{
    .top = {"top", 1 - edgeMargin, 0.1f},
    .side = {"side", 0.5f, 0},
    .bottom = {"bottom", edgeMargin, 0.2f},
};

} // namespace

void BasicEnemy::setupWithPanel(int ownPanel, bool thief) {
    panel = ownPanel;
    isThief = thief;
    questTarget = false;
    deathIndex = 0;
    particleBoneName = thief ? weapon.thiefBone : weapon.gunmanBone;

    // The festive deaths suit any pose.
    const bool festive = weapon.wound == Wound::Festive;
    entryDeathPrefix = festive ? "shot" : "shotEntry";
    aimDeathPrefix = festive ? "shot" : "shotAim";

    const char* borrowedWord = thief ? weapon.thiefWord : weapon.gunmanWord;
    const std::string word = borrowedWord ? borrowedWord : weaponName(weaponId);
    // The pistols' thief animations carry no weapon word, so this is empty for them, while their
    // skeleton file still gets the full word.
    weaponWord = weaponId == WeaponId::Pistols ? "" : word;

    buildSkeletons(word);
    choosePositions();
    buildParticles();
    reset();
}

void BasicEnemy::makeThief(bool thief) {
    // A rebuild loads and creates everything anew, so it is skipped when the role stays the same.
    if (thief != isThief)
        rebuild(thief);
}

void BasicEnemy::rebuild(bool thief) {
    destroyGraphics();
    setupWithPanel(panel, thief);
}

void BasicEnemy::destroyGraphics() {
    cleanParticles(); // The last death may still be showing.
    for (Node* part :
         std::initializer_list<Node*>{skeleton, deathSkeleton, weaponParticle, secondParticle}) {
        if (part)
            part->removeFromParent();
    }
    // The wounded skeleton is the death skeleton under a second name, so it is cleared here but
    // not removed a second time above. With the pointers null, a repeated call finds nothing to
    // remove.
    skeleton = deathSkeleton = woundedSkeleton = nullptr;
    weaponParticle = secondParticle = nullptr;
}

void BasicEnemy::buildSkeletons(const std::string& word) {
    const std::string file =
        std::string(rowLayouts.of(panel).word) + (isThief ? "Thief" : "Enemy") + word + ".json";
    const SkeletonDataPtr data = gameApp.getSkeletonData(file, AssetFile::widgetAtlas);

    skeleton = create<Skeleton>(data);
    // Such a figure is scaled while in its "fire" animation; the loop at the end puts it back to
    // "entry".
    const bool measuredFiring = weapon.sideEnemyMeasuredFiring && rowOf(panel) == PanelRow::Side;
    skeleton->setAnimation(0, measuredFiring ? "fire" : "entry", false);
    scaleToHeight(*skeleton, 0.96f * weapon.enemyHeights.of(panel) * visibleSize.height);
    if (weapon.longBarrel)
        scaleBy(*skeleton, longBarrelScale);
    if (!isLeftPanel(panel))
        skeleton->setScaleX(-skeleton->getScaleX());
    applyHalloweenSkin();

    // Sprays are placed on the wounded skeleton, so they follow the falling figure and not the
    // living one. Copying both scales below gives it the same size and mirroring.
    deathSkeleton = woundedSkeleton = create<Skeleton>(data);
    deathSkeleton->setScaleXY(skeleton->getScaleXY());
    deathSkeleton->setOpacity(0);

    for (Skeleton* figure : {skeleton, deathSkeleton}) {
        figure->setAnimation(0, "entry", false);
        addChild(figure);
    }
}

void BasicEnemy::choosePositions() {
    const RowLayout& row = rowLayouts.of(panel);
    const float edge = isLeftPanel(panel) ? 0 : visibleSize.width;
    // Signed, so that one formula serves both sides. With a screen 1000 wide and a top figure 100
    // wide, the left one goes from -150 to 10 and the right one from 1150 to 990.
    const float inwards = isLeftPanel(panel) ? widthOf(*skeleton) : -widthOf(*skeleton);
    startPos = {edge - 1.5f * inwards, row.y * visibleSize.height};
    endPos = {edge + row.inset * inwards, startPos.y};
}

void BasicEnemy::buildParticles() {
    const float uiScale = gameApp.uiScale;
    const std::string letter = getLetterAppendage();
    weaponParticle = addEmitter(particleFile(weapon.particleWord, letter),
                                (weapon.longBarrel ? longBarrelScale : 1) * uiScale,
                                weapon.particleInFront ? overFigure : behindFigure);
    if (weapon.wound == Wound::Rocket)
        secondParticle = addEmitter(particleFile(rocketBloodWord, letter), uiScale, underSpray);
    else if (weapon.wound == Wound::Cannon)
        secondParticle = addEmitter(particleFile(cannonBlastWord, letter), 2 * uiScale, underSpray);
}

void BasicEnemy::applyHalloweenSkin() {
    if (weapon.season != Season::Halloween || isThief)
        return;
    // Skin 1 in the top row makes the quest target; otherwise the flag stays false, as the setup
    // left it.
    const int skin = randomInt(1, halloweenSkins);
    skeleton->setSkin(std::to_string(skin));
    questTarget = skin == questSkin && rowOf(panel) == PanelRow::Top;
}

} // namespace quorrin
