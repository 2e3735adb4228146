/*
 * Gives the player and the enemies their flying projectiles and the sprays on a wounded figure.
 * Emitters are created stopped and start once they have been moved to a bone. A wound is then
 * followed either by a single spray or by a burst that grows by one spray per interval, each kept
 * in place by its own scheduled update; cleanParticles ends both. The wounded skeleton and the
 * bone's name must be set before a wound is played.
 */
#include "game/gameplay/Fighter.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/RandomPick.h"
#include "game/gameplay/RoundLook.h"

#include <cmath>

namespace quorrin {

using namespace engine;

namespace {

// clang-format off
constexpr std::array<Color, 8> paintColours{{
    {  0, 252, 243}, {  0, 160, 252}, {  0, 255,   0}, { 24, 183,  11},
    {226, 128,   0}, {162,   3, 254}, {254,   3, 227}, {238, 219,   5},
}};
// clang-format on

constexpr std::array burstBones{"particle1", "particle2", "particle3", "particle4", "particle5"};
// The first spray of a burst comes at once, so the other four take about 0.2 seconds.
constexpr float burstInterval = 0.05f;

// Without such a bone the node stays where it was and the result is false.
bool moveToBone(Node& node, const Skeleton& figure, std::string_view bone) {
    const auto place = figure.boneWorldPosition(bone);
    if (place)
        node.setPosition(*place);
    return place.has_value();
}

} // namespace

std::string particleFile(std::string_view word, std::string_view letter) {
    return std::string(word).append(letter) + ".plist";
}

// Members are initialised in the order of their declaration, so weaponId has to stay declared
// ahead of weapon, which is looked up by it.
Fighter::Fighter()
    : weaponId(plainWeapon(GameApp::get().outfit.weapon)), weapon(traitsOf(weaponId)),
      gameApp(GameApp::get()), visibleSize(Engine::get().visibleSize()) {}

Emitter* Fighter::addEmitter(const std::string& file, float size, int emitterDepth) {
    auto* emitter = create<Emitter>(file);
    emitter->setScale(size);
    emitter->stop();
    addChild(emitter, emitterDepth);
    return emitter;
}

void Fighter::playAtBone(Emitter& emitter, const Skeleton& figure, std::string_view bone) {
    if (moveToBone(emitter, figure, bone))
        emitter.restart();
}

Sprite* Fighter::addProjectile(const char* frame, Vec2 from, Vec2 to) {
    // The picture hangs on the fighter's parent, so the fighter must already have been added to
    // the game layer.
    Sprite* projectile = addSprite(*getParent(), frame, from, RoundDepth::projectiles);
    const Vec2 back = from - to;
    projectile->setAnchorPoint(anchor::middleLeft);
    // For a level shot to the right, back points left and its angle is 180 degrees. A picture that
    // points right then gets 180 - 180 = 0, and one that points left gets -180.
    projectile->setRotation((weapon.projectile->pointsLeft ? 0 : 180) -
                            std::atan2(back.y, back.x) * degreesPerRadian);
    return projectile;
}

void Fighter::fitProjectile(Sprite& projectile) const {
    // With size 1 on a screen 1000 high this is 100, or 65 at the iPad's aspect. A projectile that
    // measures 50 is then scaled by 2.
    const float height =
        (gameApp.isiPadAspect() ? 0.065f : 0.1f) * weapon.projectile->size * visibleSize.height;
    // Measured as turned, so that a steep shot stays within the same band as a level one.
    if (const float turnedHeight = heightOf(projectile); turnedHeight > 0)
        projectile.setScale(height / turnedHeight);
}

void Fighter::fly(Sprite& projectile, Vec2 to, float seconds, std::function<void()> onArrival) {
    // An empty std::function throws when called, hence the test. The projectile still exists while
    // the callback runs.
    auto arrive = [&projectile, then = std::move(onArrival)] {
        if (then)
            then();
        removeNode(projectile);
    };
    projectile.runAction(
        action::sequence(action::moveTo(seconds, to), action::call(std::move(arrive))));
}

void Fighter::playAtWound(Emitter& spray) {
    playAtBone(spray, *woundedSkeleton, particleBoneName);
}

void Fighter::followWound(Emitter& spray) {
    playAtWound(spray);
    // Set before the update is scheduled, since particlePosUpdate uses the pointer untested.
    deathParticle = &spray;
    schedule(&Fighter::particlePosUpdate);
}

void Fighter::particlePosUpdate(float) {
    moveToBone(*deathParticle, *woundedSkeleton, particleBoneName);
}

Color Fighter::paintWound(Emitter& spray) {
    const Color paint = randomPick(paintColours);
    woundedSkeleton->setSlotColor("shot decal", paint);
    spray.setParticleColor(paint);
    return paint;
}

void Fighter::uziDeath(std::string_view letter, float size) {
    // The count of sprays picks the bone, so it must start from zero; five left over would index
    // past the last bone.
    cleanParticles();
    burstFile = particleFile(burstWord, letter);
    burstScale = size;
    schedule(&Fighter::uziDeathUpdate, burstInterval);
    schedule(&Fighter::multiParticleUpdate);
    uziDeathUpdate(0);
}

/// The sprays so far, the `particleCount`, pick the next one's bone.
void Fighter::uziDeathUpdate(float) {
    Emitter* spray = addEmitter(burstFile, burstScale, behindFigure);
    // The index is read before the spray is added, so the first gets "particle1". A missing bone
    // still uses up its turn.
    playAtBone(*spray, *woundedSkeleton, burstBones[deathParticles.size()]);
    deathParticles.push_back(spray);
    if (deathParticles.size() == burstBones.size())
        unschedule(&Fighter::uziDeathUpdate);
}

void Fighter::multiParticleUpdate(float) {
    for (std::size_t i = 0; i < deathParticles.size(); ++i) {
        if (!moveToBone(*deathParticles[i], *woundedSkeleton, burstBones[i]))
            break;
    }
}

void Fighter::cleanParticles() {
    // The single spray is only left unfollowed, as its owner keeps it for the next death; the
    // burst's sprays are removed.
    unschedule(&Fighter::particlePosUpdate);
    unschedule(&Fighter::uziDeathUpdate);
    unschedule(&Fighter::multiParticleUpdate);
    for (Emitter* spray : deathParticles)
        spray->removeFromParent();
    deathParticles.clear();
}

} // namespace quorrin
