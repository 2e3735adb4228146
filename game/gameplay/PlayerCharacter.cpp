/*
 * Draws the player's figure, its shots and the fading after-images behind it. setup first fills in
 * the fields from which buildSkeletons makes the figure and three ghost copies of it. Each shot
 * sends a ghost through the animation that the figure is leaving, and then starts the new one;
 * currentAnim links the two. A player who is no longer alive gets neither shot animations nor the
 * delayed dishonour.
 */
#include "game/gameplay/PlayerCharacter.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/gameplay/EquipperNode.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float longBarrelScale = 0.8f;
constexpr int dishonourAnimations = 3;

// An after-image races to the end of the animation that it replays, and fades there.
constexpr float afterImageSpeed = 25;
constexpr float afterImageDelay = 0.01f;
constexpr Opacity afterImageOpacity = 90;
constexpr float afterImageFadeTime = 0.3f;
constexpr int afterImageDepth = -1;

} // namespace

void PlayerCharacter::setup() {
    skeletonFile = figureFile(gameApp.outfit.weapon);
    weaponWord = weaponId == WeaponId::Pistols ? "" : figureWord(weaponId);
    // The first shot's after-image replays this, before any shot has set it.
    currentAnim = modifyAnimName("ready");
    particleBoneName = weapon.playerBone;
    effectScale = (weapon.longBarrel ? longBarrelScale : 1) * 1.2f * gameApp.uiScale;
    buildSkeletons();
    buildShotEmitters();
}

void PlayerCharacter::buildSkeletons() {
    const SkeletonDataPtr data = gameApp.getSkeletonData(skeletonFile, AssetFile::figureAtlas);

    // Measured undressed, so that a tall hat does not shrink its wearer.
    // The shots and the wounds play on one skeleton, the `activeSkeleton`.
    skeleton = woundedSkeleton = create<Skeleton>(data);
    scaleToHeight(*skeleton, 0.35f * visibleSize.height);
    skeleton->setPosition(visibleSize.centre() - Vec2{0, 0.05f * heightOf(*skeleton)});
    if (weapon.longBarrel)
        scaleBy(*skeleton, longBarrelScale);
    addChild(skeleton);

    for (Skeleton** image : {&afterImage1, &afterImage2, &afterImage3}) {
        Skeleton* ghost = *image = create<Skeleton>(data);
        ghost->setPosition(skeleton->getPosition());
        // Copied after the figure has its final scale, long barrel included, so that the ghosts
        // match it.
        ghost->setScaleXY(skeleton->getScaleXY());
        ghost->setOpacity(0);
        ghost->setTimeScale(afterImageSpeed);
        addChild(ghost, afterImageDepth);
    }

    equipper = create<EquipperNode>();
    addChild(equipper);
    equipper->equipAll(gameApp.outfit, *skeleton);
    for (Skeleton* ghost : afterImages())
        equipper->equipAll(gameApp.outfit, *ghost);
    nextAfterImage = afterImage3;
}

void PlayerCharacter::playAnimationWithTouches(int first, int second) {
    const LanePair lanes = LanePair::of(first, second);
    // LanePair::of has already turned a missing second tap into a single pair; a missing first tap
    // leaves low at -1 and ends here.
    if (!isPanel(lanes.low) || !isPanel(lanes.high))
        return;
    playAnimation(lanes);
    playShotEffect(lanes, first);
}

void PlayerCharacter::playAnimation(LanePair lanes) {
    if (!alive)
        return;
    // Must come before currentAnim changes, because the ghost replays the animation of before.
    matrixEffect();
    // The shot's lanes, its `lastAnimType`, go on to `playShotEffect` rather than being kept.
    currentAnim = modifyAnimName(lanes.name());
    skeleton->setAnimation(0, currentAnim, false);
}

void PlayerCharacter::matrixEffect() {
    Skeleton* ghost = nextAfterImage;
    // afterImageCycle goes 1, 2, 3, 1, so the ghosts take turns and a quick shot can leave an
    // earlier fade running.
    nextAfterImage = afterImages()[afterImageCycle - 1];
    afterImageCycle = afterImageCycle % 3 + 1;

    // A ghost back in turn may still have a fade or a delayed start that would disturb the new
    // one.
    ghost->stopAllActions();
    ghost->setOpacity(0);
    ghost->setAnimation(0, currentAnim, false);
    // At 25 times the speed, 0.01 s carries the ghost through 0.25 s of the animation before it
    // shows.
    ghost->runAction(action::after(afterImageDelay, [ghost] { matrixEffectFinish(*ghost); }));
}

void PlayerCharacter::matrixEffectFinish(Node& ghost) {
    ghost.setOpacity(afterImageOpacity);
    ghost.runAction(action::fadeOut(afterImageFadeTime));
}

void PlayerCharacter::playReadyAnimation() {
    // Queued, so that a shot under way is played out first.
    skeleton->queueAnimation(0, modifyAnimName("ready"), true);
}

std::string PlayerCharacter::drawDishonourAnimation() const {
    return modifyAnimName("dishonor" + std::to_string(randomInt(1, dishonourAnimations)));
}

void PlayerCharacter::playDishonourAnimation() {
    if (weapon.dishonourDelay > 0)
        scheduleOnce(&PlayerCharacter::forceDishonourAnimation, weapon.dishonourDelay);
    else
        skeleton->queueAnimation(0, drawDishonourAnimation(), false);
}

void PlayerCharacter::forceDishonourAnimation(float) {
    // Asked when the delay is over, since the player may have died meanwhile.
    if (alive)
        skeleton->setAnimation(0, drawDishonourAnimation(), false);
}

void PlayerCharacter::updateAllSprites(float seconds) {
    skeleton->update(seconds);
    for (Skeleton* ghost : afterImages())
        ghost->update(seconds);
}

void PlayerCharacter::pause() {
    Node::pause();
    skeleton->pause();
}

void PlayerCharacter::resume() {
    Node::resume();
    skeleton->resume();
}

} // namespace quorrin
