#pragma once

#include "game/catalogue/Weapons.h"
#include "game/gameplay/Panels.h"

#include <array>
#include <string>

namespace quorrin {

/// What a hit looks like, on an enemy and on the player alike.
enum class Wound {
    Bullet,   ///< one spray that follows the falling figure
    Buckshot, ///< the same, but on the player it always flies sideways
    Paint,    ///< a spray in a random colour, and a stain
    Laser,    ///< nothing until the beam has arrived
    Burst,    ///< five sprays, one after the other
    Rocket,   ///< an explosion and a spray, which stay where the hit was
    Cannon,   ///< likewise, with the hand cannons' blast
    Festive,  ///< wrapping paper, and now and then a cry
};

/// What leaves the player's gun besides the muzzle flash of its animation.
enum class ShotEffect { None, Beams, Rocket, Casings, Smoke };

enum class Season { None, Halloween, Xmas };

/// A shot that can be seen flying.
struct Projectile {
    const char* playerFrame;
    const char* enemyFrame;
    float size; ///< Relative to the usual one.
    float playerFlightTime;
    float enemyFlightTime;
    /// The picture points left rather than right.
    bool pointsLeft;
};

/// Everything in which the rounds of two weapons differ. Enemies carry the same weapon as the
/// player. A weapon's row names only what sets it apart from the defaults here.
struct WeaponTraits {
    WeaponId id = WeaponId::Pistols;
    /// One panel per shot; the others take a two-finger shot.
    bool singleTarget = true;
    Season season = Season::None;

    // Sounds. A word stands for three numbered variations.
    const char* shotSoundWord = nullptr;
    const char* enemyFireSound = "enemyFirePistol";
    const char* playerHitSound = nullptr;
    const char* enemyHitWord = "Pistol";
    const char* otherHitWord = nullptr; ///< Preloaded as well; only paint plays it.
    bool reloadsAudibly = false;

    // Shots and hits.
    ShotEffect shotEffect = ShotEffect::None;
    const Projectile* projectile = nullptr;
    Wound wound = Wound::Bullet;
    const char* particleWord = "pistols";
    bool particleInFront = false;
    const char* gunmanBone = "particle";
    const char* thiefBone = "particle";
    const char* playerBone = "particle";
    /// Played off screen as the round is built, so that the first hit need not load it.
    const char* warmUpParticle = nullptr;

    // Enemies. Their skeletons go by the weapon's name unless they borrow another weapon's.
    const char* gunmanWord = nullptr;
    const char* thiefWord = nullptr;
    /// As fractions of the screen's height.
    ByRow<float> enemyHeights{.top = 0.33f, .side = 0.33f, .bottom = 0.33f};
    // How many animations there are to draw from
    int celebrations = 4;
    int gunmanDeaths = 3;
    /// Those of the middle row are sized in their firing pose rather than in their entry.
    bool sideEnemyMeasuredFiring = false;
    /// The figures are drawn smaller, so that the barrel stays out of the other panels.
    bool longBarrel = false;

    /// Seconds that the player's shooting animation gets before the third miss interrupts it; with
    /// none it plays out.
    float dishonourDelay = 0;

    // The share picture. The shift is to the left, as a fraction of the figure's width.
    float shareShift = 0;
    bool shareMirrored = false;
    /// Measured in this pose of the menu's figure rather than in its own skeleton's "ready".
    const char* sharePose = nullptr;
};

/// The golden pistols play as the plain ones.
constexpr WeaponId plainWeapon(WeaponId id) {
    return id == WeaponId::GoldenPistols ? WeaponId::Pistols : id;
}

/// An id without a row gets the defaults, for two guns.
const WeaponTraits& traitsOf(WeaponId id);

/// The weapon's word in the names of the stickman's skeleton and of its "ready" animation.
std::string figureWord(WeaponId id);
/// The skeleton of a stickman who holds that weapon.
std::string figureFile(WeaponId id);

} // namespace quorrin
