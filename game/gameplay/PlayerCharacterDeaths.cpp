/*
 * Plays the player's death. shotBy records the killer's panel, starts the body's animation and
 * lets particleDeath pick a spray by the weapon's wound. The sprays read shotByLane and
 * effectScale, so both must be settled before one is added. A laser death takes a second path:
 * shotBy only marks it, and lazorzParticleOnPlayer brings the sparks and the animation once the
 * beam has flown.
 */
#include "game/gameplay/PlayerCharacter.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float sprayScaleFromBelow = 1.175f;
constexpr auto bulletSprayWord = "pistols";

} // namespace

void PlayerCharacter::shotBy(int panel) {
    alive = false;
    shotByLane = panel;
    // The laser's animation is left to lazorzParticleTrigger; starting it here as well would play
    // it twice.
    if (weapon.wound != Wound::Laser)
        playDeathAnimation(panel);
    particleDeath();
}

void PlayerCharacter::playDeathAnimation(int panel) {
    // A number that is no panel borrows panel 0's letter, since the animation's name needs one.
    skeleton->setAnimation(0, modifyAnimName("shot" + panelLetter(isPanel(panel) ? panel : 0)),
                           false);
}

std::string PlayerCharacter::getOppositeLetterAppendage(int panel) {
    // Counts from the other end: panel 0 gets the last panel's letter, and the last panel gets
    // panel 0's.
    return isPanel(panel) ? panelLetter(panelCount - 1 - panel) : std::string();
}

void PlayerCharacter::particleDeath() {
    // The factor stays in the member, so whatever is scaled by effectScale from here on grows too,
    // not just this spray.
    if (rowOf(shotByLane) == PanelRow::Bottom)
        effectScale *= sprayScaleFromBelow;

    switch (weapon.wound) {
    case Wound::Bullet:
    case Wound::Festive:
        return pistolDeath();
    case Wound::Buckshot:
        return shotgunDeath();
    case Wound::Paint:
        return paintballDeath();
    case Wound::Laser:
        return;
    case Wound::Burst:
        return uziDeath(getOppositeLetterAppendage(shotByLane), effectScale);
    case Wound::Rocket:
        return rocketsDeath();
    case Wound::Cannon:
        return handcannonsDeath();
    }
}

Emitter& PlayerCharacter::addSpray(std::string_view word, int sprayDepth) {
    // It flies on in the shot's direction, as it would from an enemy across the screen.
    return *addEmitter(particleFile(word, getOppositeLetterAppendage(shotByLane)), effectScale,
                       sprayDepth);
}

void PlayerCharacter::pistolDeath() {
    if (weapon.wound == Wound::Festive) // The wrapping paper is only for the enemies.
        followWound(addSpray(bulletSprayWord, behindFigure));
    else
        followWound(
            addSpray(weapon.particleWord, weapon.particleInFront ? overFigure : behindFigure));
}

void PlayerCharacter::crossbowDeath() {
    followWound(addSpray(burstWord, behindFigure));
}

void PlayerCharacter::paintballDeath() {
    Emitter& spray = addSpray(weapon.particleWord, overFigure);
    paintWound(spray);
    followWound(spray);
}

void PlayerCharacter::shotgunDeath() {
    // Buckshot uses only the two middle panels' files: a shot from the left takes the right one's,
    // whatever its row.
    const std::string farSide =
        panelLetter(isLeftPanel(shotByLane) ? middleRightPanel : middleLeftPanel);
    followWound(*addEmitter(particleFile(weapon.particleWord, farSide), effectScale, behindFigure));
}

void PlayerCharacter::rocketsDeath() {
    explosiveDeath(weapon.particleWord, rocketBloodWord);
}

void PlayerCharacter::handcannonsDeath() {
    explosiveDeath(cannonBlastWord, bulletSprayWord);
}

void PlayerCharacter::explosiveDeath(std::string_view blastWord, std::string_view sprayWord) {
    playAtWound(addSpray(blastWord, overFigure));
    playAtWound(addSpray(sprayWord, underSpray));
}

void PlayerCharacter::lazorzParticleOnPlayer() {
    // The weapon's row must name a projectile, as its flight time is read without a check.
    runAction(
        action::after(weapon.projectile->enemyFlightTime, [this] { lazorzParticleTrigger(); }));
}

void PlayerCharacter::lazorzParticleTrigger() {
    if (const auto eyes = skeleton->boneWorldPosition(eyesBone))
        addSparks("lazorzStickman.plist", *eyes);
    // shotByLane is read when the wait ends, so shotBy must have run by then.
    playDeathAnimation(shotByLane);
}

} // namespace quorrin
