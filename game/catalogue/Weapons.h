#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorrin {

/// The numbers are saved in the profile and sent to online opponents.
enum class WeaponId : std::int32_t {
    Pistols,
    Paintball,
    Shotgun,
    Lazorz,
    Uzi,
    Rockets,
    AK47,
    Magnum,
    ShotgunHalloween,
    Xmas,
    Ninjastars,
    Tommygun,
    Crossbows,
    Sniper,
    Minigun,
    Sawcannon,
    Blunderbuss,
    Speargun,
    Slingshot,
    AlienRifle,
    SMG,
    DMR,
    Handcannons,
    M16,
    JungleAK,
    GoldenPistols = 7330, ///< Plays as the pistols, and has no row of its own.
    Equipped = -10,       ///< Only as an argument of `GameApp::getModeName`.
};

inline constexpr int weaponCount = 25;

/// What the profile, the awards and the weapon pages know of a weapon. The text that stands for it
/// within a sentence is in services.properties, which the host reads too.
struct Weapon {
    WeaponId id;
    std::string_view name; ///< The word in its assets' names.
    int ownedBit;          ///< In the weapons' owned field; 0 for one that is never unlocked.

    // On the weapon pages; empty for a weapon that they do not list.
    std::string_view iconWord; ///< In the name of its icon.
    std::string_view nameKey;  ///< The text of its name.

    // The name keys of the hidden costumes that it wins; empty where there is none.
    std::string_view scoreItem;
    std::string_view repeatItem;
    std::string_view bonusItem;
};

/// One row for each id from the pistols to the jungle AK, in that order.
std::span<const Weapon> weapons();

/// Null for an id without a row, the golden pistols among them.
const Weapon* findWeapon(WeaponId id);

/// The row that the weapon pages show: that of `findWeapon`, or the golden pistols' own.
const Weapon* findListedWeapon(WeaponId id);

/// Whether a round can be played with it: every weapon with a row, and the golden pistols.
bool isPlayable(WeaponId id);

/// The weapon's bit in the owned field; 0 for one that is always owned, seasonal or unknown.
int getBitForWeapon(WeaponId id);

enum class NameForm {
    AsListed,   ///< "AlienRifle"
    LowerFirst, ///< "alienRifle"
    UpperCase,  ///< "ALIENRIFLE"
};

/// The golden pistols have the pistols' name; an unknown id has none.
std::string weaponName(WeaponId id, NameForm form = NameForm::AsListed);

} // namespace quorrin
