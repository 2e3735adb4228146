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
    if (weapon.wound != Wound::Laser)
        playDeathAnimation();
    particleDeath();
}

void PlayerCharacter::playDeathAnimation() {
    skeleton->setAnimation(0, modifyAnimName("shot" + panelLetter(shotByLane)), false);
}

void PlayerCharacter::particleDeath() {
    if (rowOf(shotByLane) == PanelRow::Bottom)
        effectScale *= sprayScaleFromBelow;

    switch (weapon.wound) {
    case Wound::Bullet:
        return pistolDeath();
    case Wound::Festive:
        return followWound(addSpray(bulletSprayWord, behindFigure));
    case Wound::Buckshot:
        return shotgunDeath();
    case Wound::Paint:
        return paintballDeath();
    case Wound::Laser:
        return;
    case Wound::Burst:
        return uziDeath(diagonallyOpposite(shotByLane), effectScale);
    case Wound::Rocket:
        return explosiveDeath(weapon.particleWord, rocketBloodWord);
    case Wound::Cannon:
        return explosiveDeath(cannonBlastWord, bulletSprayWord);
    }
}

Emitter& PlayerCharacter::addSpray(std::string_view word, int sprayDepth) {
    // It flies on in the shot's direction, as it would from an enemy across the screen.
    return *addEmitter(particleFile(word, diagonallyOpposite(shotByLane)), effectScale, sprayDepth);
}

void PlayerCharacter::pistolDeath() {
    followWound(addSpray(weapon.particleWord, weapon.particleInFront ? overFigure : behindFigure));
}

void PlayerCharacter::crossbowDeath() {
    followWound(addSpray("uzi", behindFigure));
}

void PlayerCharacter::paintballDeath() {
    Emitter& spray = addSpray(weapon.particleWord, overFigure);
    paintWound(spray);
    followWound(spray);
}

void PlayerCharacter::shotgunDeath() {
    const int farSide = isLeftPanel(shotByLane) ? middleRightPanel : middleLeftPanel;
    followWound(*addEmitter(particleFile(weapon.particleWord, farSide), effectScale, behindFigure));
}

void PlayerCharacter::explosiveDeath(std::string_view blastWord, std::string_view sprayWord) {
    playAtWound(addSpray(blastWord, overFigure));
    playAtWound(addSpray(sprayWord, underSpray));
}

void PlayerCharacter::lazorzParticleOnPlayer() {
    runAction(
        action::after(weapon.projectile->enemyFlightTime, [this] { lazorzParticleTrigger(); }));
}

void PlayerCharacter::lazorzParticleTrigger() {
    if (const auto eyes = skeleton->boneWorldPosition(eyesBone))
        addSparks("lazorzStickman.plist", *eyes);
    playDeathAnimation();
}

} // namespace quorrin
