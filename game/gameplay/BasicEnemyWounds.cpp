/*
 * Chooses the effects of a hit by the weapon's kind of wound and plays them on the falling figure.
 * Some sprays follow the wounded bone and others stay where the hit was; paint also leaves a
 * spatter behind the enemy, and cries follow after a short delay. It is entered from startDeath,
 * once the death's number has been drawn.
 */
#include "game/gameplay/BasicEnemy.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/gameplay/RoundLook.h"
#include "game/gameplay/RoundSounds.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float hitSoundDelay = 0.05f; ///< Keeps it apart from the shot's own sound.

// The last festive cry belongs to the last death; the others are kept rare.
constexpr int lastCry = usualVariations;
constexpr int otherCriesPercent = 9;

constexpr int splatterPictures = 5;
constexpr float paintStayTime = 15;
constexpr float paintFadeTime = 10;

} // namespace

void BasicEnemy::selectDeathParticle() {
    // There is no default case, so that a compiler can warn of a new kind of wound that is not
    // handled here.
    switch (weapon.wound) {
    case Wound::Bullet:
    case Wound::Buckshot:
        return basicDeath();
    case Wound::Paint:
        return paintballDeath();
    case Wound::Laser:
        return lazorzDeath();
    case Wound::Burst:
        return uziDeath(getLetterAppendage(), gameApp.uiScale);
    case Wound::Rocket:
        return rocketsDeath();
    case Wound::Cannon:
        return handcannonsDeath();
    case Wound::Festive:
        return xmasDeath();
    }
}

void BasicEnemy::basicDeath() {
    followWound(*weaponParticle);
    playHitSfx(usualVariations, weapon.enemyHitWord);
}

void BasicEnemy::paintballDeath() {
    // Coloured before basicDeath starts the spray, so that its first particles already have the
    // colour that the spatter gets too.
    const Color paint = paintWound(*weaponParticle);
    basicDeath();
    addPaintSpatter(paint);
    playHitSfx(usualVariations, weapon.otherHitWord);
}

void BasicEnemy::rocketsDeath() {
    // Both sprays stay where the bone was at the hit, as nothing is scheduled to move them.
    playAtWound(*weaponParticle);
    playAtWound(*secondParticle);
    playHitSfx(usualVariations, weapon.enemyHitWord);
}

void BasicEnemy::xmasDeath() {
    followWound(*weaponParticle);
    if (deathIndex == weapon.gunmanDeaths) {
        // The last death cries one time in two; the others do so for 9 of the 100 numbers drawn
        // below.
        if (randomInt(1, 2) == 1)
            playHitSfxFullRange(lastCry, lastCry, weapon.enemyHitWord);
    } else if (randomInt(1, 100) <= otherCriesPercent) {
        playHitSfx(lastCry - 1, weapon.enemyHitWord);
    }
}

void BasicEnemy::addPaintSpatter(Color paint) {
    const std::string frame = "splatter" + std::to_string(randomInt(1, splatterPictures)) + ".png";
    // The spatter is not among the sprays that cleanParticles removes. It outlasts the death and
    // removes itself after 15 + 10 = 25 seconds.
    Sprite* splatter = addSprite(*this, frame, {}, paintDepth);
    splatter->setScale(randomReal(0.6f, 1.05f));
    splatter->setRotation(static_cast<float>(randomInt(0, 360)));
    splatter->setColor(paint);

    // basicDeath has just moved the spray to the wound, so its position stands for the wound's.
    const Vec2 wound = weaponParticle->getPosition();
    // Measured after scaling and turning. A spatter 40 high has a reach of 80, so with the wound
    // at 300 it lands between 220 and 380.
    const float reach = 2 * heightOf(*splatter);
    splatter->setPosition({randomReal(wound.x, isLeftPanel(panel) ? 0 : visibleSize.width),
                           randomReal(wound.y - reach, wound.y + reach)});
    splatter->runAction(action::sequence(action::delay(paintStayTime),
                                         action::fadeOut(paintFadeTime),
                                         action::call([splatter] { removeNode(*splatter); })));
}

void BasicEnemy::playHitSfxFullRange(int first, int last, const char* word) {
    // Only the pointer is copied into the action, so the word's text has to outlive the delay.
    deathSkeleton->runAction(action::after(
        hitSoundDelay, [=] { playVariation(std::string(enemyHitPrefix) + word, first, last); }));
}

} // namespace quorrin
