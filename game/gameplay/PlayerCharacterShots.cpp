/*
 * Shows the player's shots. buildShotEmitters makes the emitters that the weapon's effect needs,
 * and playShotEffect plays them or sends projectiles. The emitters must be built first, as the
 * muzzle flash, the casings and the smoke use them without a check. Both switches follow
 * weapon.shotEffect, so a new effect needs a case in each. targetIn settles the aim for each
 * panel: an enemy that can be hit offers a bone to fly at, and otherwise the shot goes to a tap.
 */
#include "game/gameplay/PlayerCharacter.h"

#include "engine/particles/Emitter.h"
#include "engine/skeleton/Skeleton.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/RoundLook.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr auto leftMuzzleBone = "left muzzleflash";
constexpr auto rightMuzzleBone = "right muzzleflash";
constexpr auto enemyHeadBone = "head";

} // namespace

void PlayerCharacter::buildShotEmitters() {
    const auto add = [this](const char* file) {
        return addEmitter(file, effectScale, muzzleDepth);
    };
    switch (weapon.shotEffect) {
    case ShotEffect::Rocket:
        shotEmitter1 = add(rocketFireFile);
        return;
    case ShotEffect::Smoke:
        shotEmitter1 = add("blunderbuss.plist");
        return;
    case ShotEffect::Casings:
        // Two take turns, so that a shot leaves the last one's casings in the air.
        shotEmitter1 = add("minigun.plist");
        shotEmitter2 = add("minigun.plist");
        return;
    // Beams are sprites made anew for each shot, so no emitter is kept for them.
    case ShotEffect::Beams:
    case ShotEffect::None:
        return;
    }
}

void PlayerCharacter::playShotEffect(LanePair lanes, int firstPanel) {
    switch (weapon.shotEffect) {
    case ShotEffect::Beams:
        return lazorzAnimation(lanes, firstPanel);
    case ShotEffect::Rocket:
        rocketsMuzzleFlash();
        return rocketsProjectile(firstPanel);
    case ShotEffect::Casings:
        // The lower panel alone decides the side, even for a shot at two panels.
        return minigunBulletCasing(isLeftPanel(lanes.low));
    case ShotEffect::Smoke:
        return blunderbussSmokeParticle();
    case ShotEffect::None:
        return;
    }
}

const BasicEnemy* PlayerCharacter::targetIn(int panel) const {
    const BasicEnemy* enemy = getEnemy(panel);
    return enemy && enemy->canBeHit() ? enemy : nullptr;
}

void PlayerCharacter::lazorzAnimation(LanePair lanes, int firstPanel) {
    skeleton->update(0.01f); // Into the shot, so that the muzzles point at their panels.
    const auto fire = [&](Muzzle muzzle, int panel) {
        // The lanes are ordered by panel and not by tap, so comparing with firstPanel finds the
        // tap that belongs to this one.
        lazorzSingleShot(muzzle, panel, panel == firstPanel ? firstTapPos : secondTapPos);
    };
    if (lanes.isSingle()) {
        fire(isLeftPanel(lanes.low) ? Muzzle::Left : Muzzle::Right, lanes.low);
        return;
    }
    // When both panels are on the right, the left arm reaches across to the lower one.
    const bool reachesAcross = !isLeftPanel(lanes.low);
    // With the lower panel on the left, the left muzzle takes low and the right one high; with it
    // on the right, the two are swapped.
    fire(Muzzle::Left, reachesAcross ? lanes.high : lanes.low);
    fire(Muzzle::Right, reachesAcross ? lanes.low : lanes.high);
}

void PlayerCharacter::lazorzSingleShot(Muzzle muzzle, int panel, Vec2 tap) {
    const bool isLaser = weapon.wound == Wound::Laser;
    const BasicEnemy* target = targetIn(panel);
    const auto from =
        skeleton->boneWorldPosition(muzzle == Muzzle::Left ? leftMuzzleBone : rightMuzzleBone);
    // Only a laser at an enemy who is no thief flies to the `target` bone; a thief, or a shot of
    // another wound, gets the head.
    const auto to = target ? target->skeleton->boneWorldPosition(
                                 isLaser && !target->isThief ? "target" : enemyHeadBone)
                           : tap;
    // A bone may give no position. Then no beam is drawn, and no sparks follow either.
    if (!from || !to)
        return;

    std::function<void()> onArrival;
    // The end point is copied into the callback because `to` is gone when the beam lands. After a
    // miss, or for a wound other than the laser's, the callback stays empty.
    if (isLaser && target)
        onArrival = [this, panel, end = *to] { lazorzParticleWithEnemy(panel, end); };
    Sprite* beam = addProjectile(weapon.projectile->playerFrame, *from, *to);
    fitProjectile(*beam);
    fly(*beam, *to, weapon.projectile->playerFlightTime, std::move(onArrival));
}

void PlayerCharacter::lazorzParticleWithEnemy(int panel, Vec2 place) {
    addSparks(particleFile(weapon.particleWord, panelLetter(panel)), place);
}

void PlayerCharacter::addSparks(const std::string& file, Vec2 place) {
    auto* sparks = create<Emitter>(file);
    sparks->setPosition(place);
    sparks->setScale(effectScale);
    sparks->removeWhenFinished();
    // The sparks hang on the figure's parent, so they do not move with the figure.
    getParent()->addChild(sparks, RoundDepth::hud);
}

void PlayerCharacter::rocketsMuzzleFlash() {
    playAtBone(*shotEmitter1, *skeleton, leftMuzzleBone);
}

void PlayerCharacter::rocketsProjectile(int panel) {
    const BasicEnemy* target = targetIn(panel);
    const auto from = skeleton->boneWorldPosition(leftMuzzleBone);
    // One rocket flies for each shot, so a miss always goes to the first tap.
    const auto to = target ? target->skeleton->boneWorldPosition(enemyHeadBone) : firstTapPos;
    if (from && to)
        fly(*addProjectile(weapon.projectile->playerFrame, *from, *to), *to,
            weapon.projectile->playerFlightTime);
}

void PlayerCharacter::minigunBulletCasing(bool leftSideShot) {
    // The counter flips between 0 and 1: the first shot uses shotEmitter1, the second
    // shotEmitter2, the third shotEmitter1 again.
    Emitter& casings = effectCounter > 0 ? *shotEmitter2 : *shotEmitter1;
    effectCounter = 1 - effectCounter;
    // A negative X scale mirrors the casings for a shot to the right.
    casings.setScaleX(leftSideShot ? effectScale : -effectScale);
    playAtBone(casings, *skeleton, "bulletParticle");
}

void PlayerCharacter::blunderbussSmokeParticle() {
    playAtBone(*shotEmitter1, *skeleton, "smokeParticle");
}

} // namespace quorrin
