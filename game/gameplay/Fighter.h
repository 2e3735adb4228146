#pragma once

#include "engine/scene/Node.h"
#include "game/gameplay/Panels.h"
#include "game/gameplay/WeaponTraits.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Emitter;
class Skeleton;
class Sprite;
} // namespace engine

namespace quorrin {

class GameApp;

/// What the player and an enemy have in common: a figure that carries the equipped weapon, shots
/// that fly, and sprays that follow it as it falls. The node lies at the game layer's origin, so
/// all its positions are the screen's. An effect whose bone is missing is left out.
class Fighter : public engine::Node {
public:
    Fighter();

    const WeaponId weaponId; ///< The golden pistols count as the plain ones.
    const WeaponTraits& weapon;
    engine::Skeleton* skeleton = nullptr; ///< The living figure.

protected:
    // The depths of the effects, around the figure at 0
    static constexpr int paintDepth = -50;
    static constexpr int behindFigure = -10;
    static constexpr int underSpray = 1;
    static constexpr int overFigure = 2;
    static constexpr int muzzleDepth = 3;

    /// The emitter waits for `playAtBone`.
    engine::Emitter* addEmitter(const std::string& file, float size, int emitterDepth);
    static void playAtBone(engine::Emitter& emitter, const engine::Skeleton& figure,
                           std::string_view bone);

    // Projectiles
    /// A picture of the weapon's projectile in the game layer, at `from` and turned towards `to`.
    engine::Sprite* addProjectile(const char* frame, engine::Vec2 from, engine::Vec2 to);
    void fitProjectile(engine::Sprite& projectile) const;
    /// Moves it, runs `onArrival` if there is one, and removes it.
    static void fly(engine::Sprite& projectile, engine::Vec2 to, float seconds,
                    std::function<void()> onArrival = {});

    // Wounds, all on `woundedSkeleton`
    void playAtWound(engine::Emitter& spray);
    /// Plays the spray and keeps it on the wound, until `cleanParticles`.
    void followWound(engine::Emitter& spray);
    /// Gives the stain and the spray one colour drawn at random, and returns it.
    engine::Color paintWound(engine::Emitter& spray);
    /// Five sprays in quick succession, each on a bone of its own.
    void uziDeath(std::string_view letter, float size);
    /// Stops following, and removes the five sprays.
    void cleanParticles();

    GameApp& gameApp;
    const engine::Size visibleSize;
    engine::Skeleton* woundedSkeleton = nullptr;
    const char* particleBoneName = "";

private:
    void particlePosUpdate(float);
    void uziDeathUpdate(float);
    void multiParticleUpdate(float);

    engine::Emitter* deathParticle = nullptr;     ///< The one spray that follows the wound.
    std::vector<engine::Emitter*> deathParticles; ///< The five of an automatic weapon.
    std::string burstFile;
    float burstScale = 1;
};

/// The name of a particle effect in the variant that is turned for the panel of that letter.
std::string particleFile(std::string_view word, std::string_view letter);

inline constexpr auto burstWord = "uzi";
inline constexpr auto rocketBloodWord = "rocketsBlood";
inline constexpr auto cannonBlastWord = "handcannon";
inline constexpr auto rocketFireFile = "rocketsFire.plist";

} // namespace quorrin
