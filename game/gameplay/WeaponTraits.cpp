/*
 * Describes each weapon as a row of data, so that the figures' code can branch on wounds and
 * effects and not on weapon ids. traitsOf turns an id into its row, after plainWeapon has mapped
 * it, and falls back to a default row for an id beyond the table. figureWord and figureFile work
 * from the id as given, so a weapon that shares another's row can still have a figure of its own.
 */
#include "game/gameplay/WeaponTraits.h"

#include "game/app/KeyedTable.h"

namespace quorrin {
namespace {

using enum WeaponId;

// clang-format off
//                                 player's frame              enemy's frame               size  flight times  points left
constexpr Projectile laserBeam  {"stickmanLazor.png",        "enemyLazor.png",           0.5f, 0.05f, 0.10f, false};
// Fired through the same Beams effect as the laser, but its wound is not Laser, so a hit flies to
// the head and leaves no sparks on arrival.
constexpr Projectile cannonBall {"handcannonProjectile.png", "handcannonProjectile.png", 1.0f, 0.10f, 0.10f, false};
// The fastest of the three: 0.03 seconds each way, against 0.05 for the player's laser beam and
// 0.10 for the cannon ball.
constexpr Projectile rocket     {"rocketsProjectile.png",    "rocketsProjectile.png",    1.0f, 0.03f, 0.03f, true};

// A row names only what differs from the defaults in WeaponTraits, and its fields must keep the
// order of their declaration there. Fields depend on each other: an effect of Beams or Rocket
// needs a projectile, because the player's shots read it unchecked, and so does a Laser wound,
// whose flight time delays the death. The particleWord picks the spray's files, and several
// weapons share one, as the Uzi and the AK47 do. Handcannons has none, since the player's cannon
// death brings its own words. JungleAK borrows the AK47's sounds and words.
constexpr std::array<WeaponTraits, weaponCount> table{{
    {.id = Pistols, .singleTarget = false, .shotSoundWord = "pistols", .enemyHeights = {.top = 0.27f, .side = 0.35f, .bottom = 0.35f}, .celebrations = 6},
    {.id = Paintball, .shotSoundWord = "paintball", .enemyFireSound = "enemyFirePaintball", .playerHitSound = "enemyHitPaintball1",
     .otherHitWord = "Paintball", .wound = Wound::Paint, .particleWord = "paintball", .particleInFront = true,
     .gunmanBone = "shot decal", .thiefBone = "shot decal", .playerBone = "shot decal",
     .enemyHeights = {.top = 0.27f, .side = 0.35f, .bottom = 0.35f}},
    {.id = Shotgun, .shotSoundWord = "shotgun", .enemyFireSound = "enemyFireShotgun", .reloadsAudibly = true,
     .wound = Wound::Buckshot, .particleWord = "shotgun", .dishonourDelay = 0.25f},
    {.id = Lazorz, .singleTarget = false, .shotSoundWord = "lazorz", .enemyFireSound = "enemyFireLazorz",
     .playerHitSound = "enemyHitLazorz1", .enemyHitWord = "Lazorz",
     .shotEffect = ShotEffect::Beams, .projectile = &laserBeam, .wound = Wound::Laser, .particleWord = "lazorz"},
    {.id = Uzi, .singleTarget = false, .shotSoundWord = "uzi", .enemyFireSound = "enemyFireUzi",
     .wound = Wound::Burst, .particleWord = "uzi", .warmUpParticle = "uziDummy.plist"},
    {.id = Rockets, .shotSoundWord = "rockets", .enemyFireSound = "enemyFireRockets", .playerHitSound = "enemyHitRockets1",
     .enemyHitWord = "Rockets", .shotEffect = ShotEffect::Rocket, .projectile = &rocket,
     .wound = Wound::Rocket, .particleWord = "rockets", .particleInFront = true,
     .shareShift = 0.125f, .sharePose = "readyRockets"},
    {.id = AK47, .shotSoundWord = "aK47", .enemyFireSound = "enemyFireAK47",
     .wound = Wound::Burst, .particleWord = "uzi", .warmUpParticle = "uziDummy.plist"},
    {.id = Magnum, .shotSoundWord = "magnum", .enemyFireSound = "enemyFireMagnum", .wound = Wound::Buckshot, .particleWord = "magnum",
     .sideEnemyMeasuredFiring = true, .shareShift = 0.125f},
    {.id = ShotgunHalloween, .season = Season::Halloween, .shotSoundWord = "shotgun", .enemyFireSound = "enemyFireShotgun",
     .enemyHitWord = "Halloween", .reloadsAudibly = true, .wound = Wound::Buckshot, .particleWord = "shotgun",
     .enemyHeights = {.top = 0.25f, .side = 0.33f, .bottom = 0.27f}},
    {.id = Xmas, .singleTarget = false, .season = Season::Xmas, .shotSoundWord = "xmas", .enemyHitWord = "Xmas",
     .wound = Wound::Festive, .particleWord = "xmas", .particleInFront = true,
     .gunmanBone = "gun", .thiefBone = "present", .gunmanDeaths = 7},
    {.id = Ninjastars, .singleTarget = false, .shotSoundWord = "ninjastars", .enemyFireSound = "enemyFireNinjastars",
     .particleInFront = true, .gunmanBone = "head hit overlay", .thiefBone = "shot decal", .playerBone = "ninjastarDecal"},
    {.id = Tommygun, .shotSoundWord = "tommygun", .enemyFireSound = "enemyFireTommygun", .wound = Wound::Burst, .particleWord = "uzi",
     .thiefWord = "Uzi", .shareShift = 0.35f},
    {.id = Crossbows, .singleTarget = false, .shotSoundWord = "crossbows", .enemyFireSound = "enemyFireCrossbows",
     .playerHitSound = "enemyHitPistol1", .shareShift = 0.35f},
    {.id = Sniper, .shotSoundWord = "sniper", .enemyFireSound = "enemyFireSniper", .longBarrel = true, .shareShift = 0.35f},
    {.id = Minigun, .shotSoundWord = "minigun", .enemyFireSound = "enemyFireMinigun", .shotEffect = ShotEffect::Casings,
     .wound = Wound::Burst, .particleWord = "uzi", .shareShift = 0.15f, .shareMirrored = true},
    {.id = Sawcannon, .shotSoundWord = "sawcannon", .enemyFireSound = "enemyFireSawcannon",
     .wound = Wound::Buckshot, .particleWord = "shotgun", .gunmanBone = "particle1", .thiefBone = "particle1"},
    {.id = Blunderbuss, .shotSoundWord = "blunderbuss", .enemyFireSound = "enemyFireBlunderbuss", .shotEffect = ShotEffect::Smoke,
     .wound = Wound::Buckshot, .particleWord = "shotgun"},
    {.id = Speargun, .shotSoundWord = "speargun", .enemyFireSound = "enemyFireSpeargun",
     .wound = Wound::Buckshot, .particleWord = "shotgun", .shareShift = 0.225f},
    {.id = Slingshot, .shotSoundWord = "slingshot", .enemyFireSound = "enemyFireSlingshot", .playerHitSound = "enemyHitRockets1",
     .enemyHitWord = "Rockets", .wound = Wound::Rocket, .particleWord = "rockets", .particleInFront = true},
    {.id = AlienRifle, .shotSoundWord = "alienRifle", .enemyFireSound = "enemyFireAlienRifle", .particleWord = "alienRifle"},
    {.id = SMG, .shotSoundWord = "SMG", .enemyFireSound = "enemyFireSMG", .wound = Wound::Burst, .particleWord = "sMG"},
    {.id = DMR, .shotSoundWord = "DMR", .enemyFireSound = "enemyFireDMR", .longBarrel = true, .shareShift = 0.35f},
    {.id = Handcannons, .singleTarget = false, .shotSoundWord = "handcannons", .enemyFireSound = "enemyFireHandcannons",
     .otherHitWord = "Lazorz", .shotEffect = ShotEffect::Beams, .projectile = &cannonBall, .wound = Wound::Cannon},
    {.id = M16, .shotSoundWord = "M16", .enemyFireSound = "enemyFireM16", .wound = Wound::Burst, .particleWord = "uzi"},
    {.id = JungleAK, .shotSoundWord = "aK47", .enemyFireSound = "enemyFireAK47", .wound = Wound::Burst, .particleWord = "uzi",
     .gunmanWord = "AK47", .thiefWord = "AK47"},
}};
// clang-format on

static_assert(inKeyOrder<&WeaponTraits::id>(table), "row i must be the row of weapon i");

// Stands in for an id without a row: it may hit two panels at once, and everything else keeps its
// default.
constexpr WeaponTraits unknownWeapon{.singleTarget = false};

} // namespace

const WeaponTraits& traitsOf(WeaponId id) {
    // plainWeapon comes first, so a variant reads the row of the weapon it maps to. The cast also
    // covers a negative number, which would become a huge index and fail the same comparison as
    // one past the end.
    const auto row = static_cast<std::size_t>(plainWeapon(id));
    // Both results live as long as the program, so callers may keep the reference.
    return row < table.size() ? table[row] : unknownWeapon;
}

std::string figureWord(WeaponId id) {
    // Answered before weaponName is asked, so the golden pair gets its own figure,
    // stickmanGoldenPistols.json.
    if (id == WeaponId::GoldenPistols)
        return "GoldenPistols";
    // JungleAK is the one weapon whose name is taken in the upper-case form; the spelling has to
    // match the figure's file.
    return weaponName(id, id == WeaponId::JungleAK ? NameForm::UpperCase : NameForm::AsListed);
}

std::string figureFile(WeaponId id) {
    // The word goes in unchanged, so a change to figureWord also changes which skeleton file is
    // named here.
    return "stickman" + figureWord(id) + ".json";
}

} // namespace quorrin
