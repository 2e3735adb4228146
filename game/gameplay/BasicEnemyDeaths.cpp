#include "game/gameplay/BasicEnemy.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/RoundSounds.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int usualDeaths = 3;
constexpr int festiveDeaths = 7;
constexpr float beamTravelTime = 0.05f;
constexpr float laserDeathSpeed = 1.75f;
constexpr float hitSoundDelay = 0.05f; ///< Keeps it apart from the shot's own sound.
constexpr int splatterPictures = 5;

} // namespace

void BasicEnemy::playDeathAnimation() {
    const bool festive = weapon.wound == Wound::Festive;
    deathIndex = randomInt(1, festive ? festiveDeaths : usualDeaths);
    std::string name = "shot";
    if (!festive)
        name += aimState == AimState::Arriving ? "Entry" : "Aim";
    startDeath(name + std::to_string(deathIndex), 0.2f, 0.31f);
}

void BasicEnemy::thiefDeath() {
    lootKind = Loot::Coins;
    scheduleOnce(&BasicEnemy::thiefItemSfx1, 0.7f);
    // The other side has animations of its own, so that the coins are not seen mirrored.
    startDeath((isLeftPanel(panel) ? "shotCoin" : "shotCoinFlipped") + weaponWord, 1, 1.2f);

    skeleton->stopAllActions();
    if (weapon.wound != Wound::Laser) {
        sendLivingSkeletonAway();
        skeleton->setOpacity(0);
    }
    scheduleOnce(&BasicEnemy::reset, 1.25f);
}

void BasicEnemy::startDeath(const std::string& name, float secondsBeforeFading, float length) {
    if (weapon.wound == Wound::Laser) {
        clearDeathSkeleton();
        skeleton->clearTracks();
        deathSkeleton->runAction(
            action::after(beamTravelTime, [this, name] { playLazorzDeathAnimWithName(name); }));
    } else {
        showDeath(name);
        deathSkeleton->runAction(
            action::sequence(action::delay(secondsBeforeFading), action::fadeOut(0.1f)));
    }
    scheduleOnce(&BasicEnemy::resetDeath, length);
    selectDeathParticle();
}

void BasicEnemy::clearDeathSkeleton() {
    deathSkeleton->stopAllActions();
    deathSkeleton->clearTracks();
    deathSkeleton->setToSetupPose();
}

void BasicEnemy::showDeath(const std::string& name) {
    clearDeathSkeleton();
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
    playHitSfx(weapon.enemyHitWord, 1, usualVariations);
}

void BasicEnemy::resetDeath(float) {
    clearDeathSkeleton();
    deathSkeleton->setOpacity(0);
    cleanParticles();
}

void BasicEnemy::selectDeathParticle() {
    switch (weapon.wound) {
    case Wound::Bullet:
    case Wound::Buckshot:
        return basicDeath();
    case Wound::Paint:
        return paintballDeath();
    case Wound::Laser:
        return; // The player's beam brings its own sparks.
    case Wound::Burst:
        return uziDeath(panel, gameApp.uiScale);
    case Wound::Rocket:
    case Wound::Cannon:
        return explosiveDeath();
    case Wound::Festive:
        return xmasDeath();
    }
}

void BasicEnemy::basicDeath() {
    followWound(*weaponParticle);
    playHitSfx(weapon.enemyHitWord, 1, usualVariations);
}

void BasicEnemy::paintballDeath() {
    const Color paint = paintWound(*weaponParticle);
    basicDeath();
    addPaintSpatter(paint);
    playHitSfx(paintHitWord, 1, usualVariations);
}

void BasicEnemy::explosiveDeath() {
    playAtWound(*weaponParticle);
    playAtWound(*secondParticle);
    playHitSfx(weapon.enemyHitWord, 1, usualVariations);
}

void BasicEnemy::xmasDeath() {
    followWound(*weaponParticle);
    // The third cry belongs to the last death; the other two are kept rare.
    if (deathIndex == festiveDeaths) {
        if (randomInt(1, 2) == 1)
            playHitSfx(weapon.enemyHitWord, 3, 3);
    } else if (randomInt(1, 100) <= 9) {
        playHitSfx(weapon.enemyHitWord, 1, 2);
    }
}

void BasicEnemy::addPaintSpatter(Color paint) {
    const std::string frame = "splatter" + std::to_string(randomInt(1, splatterPictures)) + ".png";
    // In the game layer, where all the paint lies under all the figures and takes one draw call.
    Sprite* splatter = addSprite(*getParent(), frame, {}, RoundDepth::paint);
    splatter->setScale(randomReal(0.6f, 1.05f));
    splatter->setRotation(static_cast<float>(randomInt(0, 360)));
    splatter->setColor(paint);

    const Vec2 wound = weaponParticle->getPosition();
    const float reach = 2 * heightOf(*splatter);
    splatter->setPosition({randomReal(wound.x, isLeftPanel(panel) ? 0 : visibleSize.width),
                           randomReal(wound.y - reach, wound.y + reach)});
    splatter->runAction(
        action::sequence(action::delay(15), action::fadeOut(10), action::removeSelf()));
}

void BasicEnemy::playHitSfx(const char* word, int first, int last) {
    deathSkeleton->runAction(action::after(
        hitSoundDelay, [=] { playVariation(std::string(enemyHitPrefix) + word, first, last); }));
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
