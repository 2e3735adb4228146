/*
 * Plays an enemy's fall on its second skeleton, so that the living one can be sent away or reset
 * meanwhile. Gunmen and thieves both go through startDeath, which shows the fall at once or, for a
 * laser, when the beam arrives, and which also starts the spray and schedules the clearing. A
 * thief's death adds the loot's sound and label and later resets the panel.
 */
#include "game/gameplay/BasicEnemy.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/RoundSounds.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float fadeTime = 0.1f;
// A laser's fall begins only after the beam's flight but is cleared as early as one that began at
// once, so it has less time to play.
constexpr float laserDeathSpeed = 1.75f;

// In seconds from a thief's kill
constexpr float lootAnnounced = 0.7f;
// Just after the 1.2 seconds at which the fallen thief is cleared, so the reset finds that death
// finished.
constexpr float panelFreed = 1.25f;

} // namespace

void BasicEnemy::playDeathAnimation() {
    // Must be drawn before startDeath, since xmasDeath chooses its cry by it. A 2 drawn while the
    // enemy is arriving plays "shotEntry2", or "shot2" for a festive weapon.
    deathIndex = randomInt(1, weapon.gunmanDeaths);
    const std::string& prefix = aimState == AimState::Arriving ? entryDeathPrefix : aimDeathPrefix;
    // The fade runs from 0.2 to 0.3 seconds, so the clearing at 0.31 comes when the figure is
    // already invisible.
    startDeath(prefix + std::to_string(deathIndex), {.fading = 0.2f, .over = 0.31f});
}

void BasicEnemy::thiefDeath() {
    lootKind = Loot::Coins;
    scheduleOnce(&BasicEnemy::thiefItemSfx1, lootAnnounced);
    // The other side has animations of its own, so that the coins are not seen mirrored.
    startDeath((isLeftPanel(panel) ? "shotCoin" : "shotCoinFlipped") + weaponWord,
               {.fading = 1, .over = 1.2f});

    skeleton->stopAllActions();
    // A thief hit by a laser stays in sight until the beam arrives; playLazorzDeathAnimWithName
    // sends him away then.
    if (weapon.wound != Wound::Laser) {
        sendLivingSkeletonAway();
        skeleton->setOpacity(0);
    }
    scheduleOnce(&BasicEnemy::reset, panelFreed);
}

void BasicEnemy::startDeath(const std::string& name, DeathTimes times) {
    if (weapon.wound == Wound::Laser) {
        clearDeathSkeleton();
        skeleton->clearTracks();
        // The name is captured by value, because the action runs after this call has returned.
        deathSkeleton->runAction(action::after(weapon.projectile->playerFlightTime, [this, name] {
            playLazorzDeathAnimWithName(name);
        }));
    } else {
        showDeath(name);
        deathSkeleton->runAction(
            action::sequence(action::delay(times.fading), action::fadeOut(fadeTime)));
    }
    scheduleOnce(&BasicEnemy::resetDeath, times.over);
    selectDeathParticle();
}

void BasicEnemy::clearDeathSkeleton() {
    // Ends a fade left from the last death, which would otherwise hide the new one, and also a hit
    // sound still waiting on this skeleton.
    deathSkeleton->stopAllActions();
    deathSkeleton->clearTracks();
    deathSkeleton->setToSetupPose();
}

void BasicEnemy::showDeath(const std::string& name) {
    clearDeathSkeleton();
    // Taken from the living figure, so this has to run before that figure is sent away or reset.
    deathSkeleton->setPosition(skeleton->getPosition());
    deathSkeleton->setAnimation(0, name, false);
    deathSkeleton->setOpacity(opaque);
}

void BasicEnemy::playLazorzDeathAnimWithName(const std::string& name) {
    showDeath(name);
    deathSkeleton->setTimeScale(laserDeathSpeed);
    if (isThief)
        sendLivingSkeletonAway();
    else
        reset();
    playHitSfx(usualVariations, weapon.enemyHitWord);
}

void BasicEnemy::resetDeath(float) {
    clearDeathSkeleton();
    deathSkeleton->setOpacity(0);
    cleanParticles();
}

void BasicEnemy::thiefItemSfx1(float) {
    gameApp.playSfx("thiefCoins");
    if (GameScene* round = GameScene::running()) {
        round->addFloatingLabel(
            localised("GOT_X_COINS", GameScene::coinsPerThief * round->coinMultiplier),
            round->scoreLabel->getColor(), false);
    }
}

void BasicEnemy::announceItem(bool rare) {
    gameApp.playSfx("thiefItem");
    if (GameScene* round = GameScene::running()) {
        round->addThiefItemIcon(rare);
        round->addFloatingLabel(localised("GOT_AN_ITEM"), round->scoreLabel->getColor(), false);
    }
}

} // namespace quorrin
