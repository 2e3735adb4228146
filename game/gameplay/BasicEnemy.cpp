/*
 * Drives one panel's enemy through a chain of scheduled steps. spawnIn slides the figure in;
 * finishedMove then sends a thief off again after a pause, or has a gunman aim and fire, which is
 * reported to the running round. A hit that kills breaks the chain: kill cancels what is scheduled
 * and starts the death on the second skeleton. reset takes the living skeleton back to its waiting
 * place for the next spawn.
 */
#include "game/gameplay/BasicEnemy.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/GameApp.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/PlayerCharacter.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float entryLead = 0.2f; ///< The entry starts this long before the enemy arrives.
constexpr float aimingTime = 1;   ///< The aim starts this long before the shot.
constexpr float thiefStay = 7.f / 6;
constexpr float celebrationDelay = 0.5f;
/// Played only once, except by those who stand on the ground.
constexpr int partingCelebration = 4;
constexpr float gameoverFadeTime = 0.5f;
constexpr auto muzzleBone = "muzzleFlash";

} // namespace

void BasicEnemy::reset(float) {
    laserDeathPending = false;
    isActive = false;
    rearm();
    sendLivingSkeletonAway();
    // gameover fades the skeleton out, so full opacity has to be restored here.
    skeleton->setOpacity(opaque);
    skeleton->setVisible(false);
}

void BasicEnemy::rearm() {
    hitsLeft = 1;
    frameCount = 0;
    aimState = AimState::Arriving;
}

void BasicEnemy::sendLivingSkeletonAway() {
    // A slide still running would carry the skeleton off its waiting place again.
    skeleton->stopAllActions();
    skeleton->setToSetupPose();
    skeleton->setPosition(startPos);
}

void BasicEnemy::spawnInTute() {
    isActive = true;
    skeleton->setVisible(true);
    skeleton->runAction(action::moveTo(moveTime, endPos));
    // With the default moveTime of 0.5 the entry starts after 0.3 seconds. finishedMove is left to
    // spawnIn, so an enemy spawned by this method alone does not go on to aim, fire or leave.
    scheduleOnce(&BasicEnemy::playEntryAnimation, moveTime - entryLead);
}

void BasicEnemy::spawnIn() {
    applyHalloweenSkin();
    spawnInTute();
    scheduleOnce(&BasicEnemy::finishedMove, moveTime);
    scheduleUpdate();
}

void BasicEnemy::update(float seconds) {
    lastFrameTime = seconds;
    if (isActive)
        ++frameCount;
}

void BasicEnemy::playEntryAnimation(float) {
    skeleton->setAnimation(0, "entry", false);
}

void BasicEnemy::finishedMove(float) {
    if (isThief) {
        skeleton->setAnimation(0, "idle", false);
        scheduleOnce(&BasicEnemy::thiefExit, thiefStay);
    } else {
        // With the default shotDelay of 1.5 he aims 0.5 seconds after arriving and fires at 1.5. A
        // shotDelay below aimingTime would make this delay negative.
        scheduleOnce(&BasicEnemy::playAimAnimation, shotDelay - aimingTime);
        scheduleOnce(&BasicEnemy::shotReady, shotDelay);
    }
}

void BasicEnemy::playAimAnimation(float) {
    skeleton->setAnimation(0, "aim", false);
    aimState = AimState::Aiming;
}

void BasicEnemy::thiefExit(float) {
    skeleton->setAnimation(0, "exit", false);
    skeleton->runAction(action::moveTo(moveTime, startPos));
    scheduleOnce(&BasicEnemy::reset, moveTime);
}

void BasicEnemy::shotReady(float) {
    skeleton->setAnimation(0, "fire", false);
    addCelebrationAnimation();
    aimState = AimState::Fired;
    if (GameScene* round = GameScene::running())
        round->enemyFired(this);

    // rocketsShot goes on to projectileShot, which reads weapon.projectile unchecked once both
    // bones are found, so a weapon with the Rocket effect must have one.
    if (weapon.shotEffect == ShotEffect::Rocket)
        rocketsShot();
    else if (weapon.projectile)
        projectileShot();
}

void BasicEnemy::addCelebrationAnimation() {
    const int number = randomInt(1, weapon.celebrations);
    const bool loops = number != partingCelebration || rowOf(panel) == PanelRow::Bottom;
    skeleton->queueAnimation(0, "celebration" + std::to_string(number), loops, celebrationDelay);
}

void BasicEnemy::rocketsShot() {
    playAtBone(*addEmitter(rocketFireFile, gameApp.uiScale, muzzleDepth), *skeleton, muzzleBone);
    projectileShot();
}

void BasicEnemy::projectileShot() {
    const auto from = skeleton->boneWorldPosition(muzzleBone);
    const auto to = player->skeleton->boneWorldPosition(PlayerCharacter::eyesBone);
    if (from && to) {
        Sprite* projectile = addProjectile(weapon.projectile->enemyFrame, *from, *to);
        fitProjectile(*projectile);
        fly(*projectile, *to, weapon.projectile->enemyFlightTime);
    }
    if (weapon.wound == Wound::Laser)
        player->lazorzParticleOnPlayer();
}

bool BasicEnemy::hasBeenHit() {
    if (!canBeHit())
        return false;
    if (--hitsLeft == 0)
        kill();
    return true;
}

void BasicEnemy::kill() {
    // Frames since the spawn times the length of the last one: 45 frames at 1/60 second give 0.75.
    // It is taken before the count is cleared.
    reactionTime = frameCount * lastFrameTime;
    frameCount = 0;
    // Cancels a pending aim, shot or exit, so that a fallen enemy does not fire. It comes before
    // the death so as to leave alone anything that schedules.
    unscheduleAll();
    if (isThief) {
        thiefDeath();
        return;
    }
    // Goes before reset, which moves the figure away and sets aimState back to Arriving, while the
    // death's name depends on whether he had aimed.
    playDeathAnimation();
    if (weapon.wound == Wound::Laser)
        lazorzMiniReset();
    else
        reset();
}

// Unlike reset, leaves the living skeleton visible where it stands and the enemy active, so the
// panel stays taken for the time being.
void BasicEnemy::lazorzMiniReset() {
    laserDeathPending = true;
    isActive = true;
    rearm();
    skeleton->stopAllActions();
}

void BasicEnemy::gameover() {
    unscheduleAll();
    for (Skeleton* figure : {skeleton, deathSkeleton}) {
        figure->stopAllActions();
        figure->clearTracks();
        figure->runAction(action::fadeOut(gameoverFadeTime));
    }
}

void BasicEnemy::pause() {
    Node::pause();
    skeleton->pause();
    deathSkeleton->pause();
}

void BasicEnemy::resume() {
    // Mirrors pause call for call; a skeleton left out here would stay frozen.
    Node::resume();
    skeleton->resume();
    deathSkeleton->resume();
}

} // namespace quorrin
