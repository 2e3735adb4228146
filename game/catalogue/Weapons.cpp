/*
 * Looks weapons up by id in one constant table and derives names and owned bits from the rows. The
 * table is indexed by the id's number, which the assertion on its order makes valid, so
 * `findWeapon` needs no search and the other functions build on it. The golden pistols have an id
 * far outside the table, so their row stands apart and each function decides for itself whether to
 * admit them. Nothing here changes at run time, so the pointers handed out stay valid for the
 * whole program.
 */
#include "game/catalogue/Weapons.h"

#include "game/app/KeyedTable.h"
#include "game/app/Text.h"

#include <array>

namespace quorrin {
namespace {

using enum WeaponId;

// clang-format off
constexpr std::array<Weapon, weaponCount> table{{
    // id              name                bit      icon word      name key             a round of 1500            two rounds in a row     bought or unlocked
    {Pistols,          "Pistols",          0,       "pistols",     "PISTOLS_CAPS",      "",                        "GLASSES_SHARPSHOOTER", ""},
    {Paintball,        "Paintball",        0,       "paintball",   "PAINTBALL_CAPS",    "",                        "GLASSES_PAINTBALL",    ""},
    {Shotgun,          "Shotgun",          1 << 0,  "shotgun",     "SHOTGUN_CAPS",      "SHOES_ASSAULTBOOTS",      "HAT_PD",               "TORSO_BANDOLIER"},
    {Lazorz,           "Lazorz",           1 << 2,  "lazorz",      "LAZORZ_CAPS",       "TORSO_LAZORZ",            "HAT_ROBOT",            "GLASSES_LAZORZ"},
    {Uzi,              "Uzi",              1 << 1,  "uzi",         "UZIS_CAPS",         "HAIR_MILITARY_GREY",      "FACE_DAPPER",          "TORSO_TACTICAL"},
    {Rockets,          "Rockets",          1 << 3,  "rockets",     "ROCKETS_CAPS",      "TORSO_BACKPACK",          "FACE_STUBBLE",         "HAT_ARMY"},
    {AK47,             "AK47",             1 << 4,  "ak47",        "AK47_CAPS",         "GLASSES_SPECTACLES_GOLD", "FACE_COSSACK",         "HAT_COSSACK"},
    {Magnum,           "Magnum",           1 << 5,  "magnum",      "MAGNUM_CAPS",       "FACE_SCOWL",              "GLASSES_LUCKYPUNK",    "TORSO_PONCHO"},
    {ShotgunHalloween, "ShotgunHalloween", 0,       "",            "",                  "",                        "FACE_PUMPKIN",         ""},
    {Xmas,             "Xmas",             0,       "",            "",                  "GLASSES_XMAS",            "HAT_XMAS",             ""},
    {Ninjastars,       "Ninjastars",       1 << 6,  "ninjastars",  "NINJASTARS_CAPS",   "HAT_NINJAHEADBAND",       "TORSO_NINJASWORD",     "FACE_NINJACOWL"},
    {Tommygun,         "Tommygun",         1 << 7,  "tommygun",    "TOMMYGUN_CAPS",     "SHOES_GANGSTER",          "TORSO_TIE_PURPLE",     "HAT_GANGSTER"},
    {Crossbows,        "Crossbows",        1 << 8,  "crossbows",   "CROSSBOWS_CAPS",    "FACE_HUNTINGWHISTLE",     "TORSO_HUNTINGVEST",    "HAT_HUNTING"},
    {Sniper,           "Sniper",           1 << 9,  "sniper",      "SNIPER_CAPS",       "FACE_SNIPERSTUBBLE",      "TORSO_SNIPER",         "HAT_SNIPER"},
    {Minigun,          "Minigun",          1 << 10, "minigun",     "MINIGUN_CAPS",      "GLASSES_SOLDIER",         "TORSO_SOLDIER",        "HAIR_SOLDIER"},
    {Sawcannon,        "Sawcannon",        1 << 11, "sawcannon",   "SAWCANNON_CAPS",    "FACE_WORKERBEARD",        "HAT_WORKERHAT",        "TORSO_WORKERVEST"},
    {Blunderbuss,      "Blunderbuss",      1 << 12, "blunderbuss", "BLUNDERBUSS_CAPS",  "FACE_PIRATEBEARD",        "GLASSES_EYEPATCH",     "HAT_BANDANA"},
    {Speargun,         "Speargun",         1 << 13, "speargun",    "SPEARGUN_CAPS",     "TORSO_WETSUIT",           "FACE_SNORKEL",         "SHOES_FLIPPERS"},
    {Slingshot,        "Slingshot",        1 << 14, "slingshot",   "SLINGSHOT_CAPS",    "FACE_FRECKLES",           "TORSO_REBEL_CHAIN",    "GLASSES_REBEL"},
    {AlienRifle,       "AlienRifle",       1 << 15, "AlienRifle",  "ALIENRIFLE_CAPS",   "GLASSES_ALIEN",           "TORSO_ALIEN",          "HAIR_ALIEN"},
    {SMG,              "SMG",              1 << 16, "SMG",         "SMG_CAPS",          "GLASSES_COMMANDO",        "TORSO_COMMANDO",       "HAT_COMMANDO"},
    {DMR,              "DMR",              1 << 17, "DMR",         "DMR_CAPS",          "TORSO_SPECIALIST",        "FACE_SPECIALIST",      "GLASSES_SPECIALIST"},
    {Handcannons,      "Handcannons",      1 << 18, "Handcannons", "HANDCANNONS_CAPS",  "TORSO_METEOR",            "HAT_BOMBERHELMET",     "SHOES_BOMBERBOOTS"},
    {M16,              "M16",              1 << 19, "M16",         "M16_CAPS",          "SHOES_MUDDYFEET",         "HAIR_BRASK",           "FACE_WARPAINT"},
    {JungleAK,         "JungleAK",         1 << 20, "jungleAK",    "JUNGLEAK_CAPS",     "HAT_FEDORA_GREEN",        "HAT_STALKER",          "HAT_DORAG_JUNGLE"},
}};
// clang-format on

static_assert(inKeyOrder<&Weapon::id>(table), "row i must be the row of weapon i");

/// Listed beside the others, and otherwise played as the plain pistols.
constexpr Weapon goldenPistols{GoldenPistols,         "Pistols", 0,  "GoldenPistols",
                               "GOLDEN_PISTOLS_CAPS", "",        "", ""};

} // namespace

// The span views the constant table itself, so callers may keep it. It leaves out the golden
// pistols, which have to be added by whoever wants to show them.
std::span<const Weapon> weapons() {
    return table;
}

// The id's number is the row's index: `Uzi` is 4 and gives `table[4]`. A new weapon therefore
// needs its row at the position of its enumerator, and `weaponCount` raised with it.
const Weapon* findWeapon(WeaponId id) {
    // The cast to an unsigned type lets one comparison reject both ends. `Equipped` is -10 and
    // wraps to a huge number, `GoldenPistols` is 7330, and neither is below 25, so both give null.
    const auto index = static_cast<std::size_t>(id);
    return index < table.size() ? &table[index] : nullptr;
}

// Differs from `findWeapon` for one id only. The golden row carries its own icon word and name key
// but an owned bit of 0 and no costumes, so code that awards or unlocks by row gets nothing from
// it.
const Weapon* findListedWeapon(WeaponId id) {
    return id == GoldenPistols ? &goldenPistols : findWeapon(id);
}

// The golden pistols are tested first because `findWeapon` gives null for them. The seasonal rows
// pass as well: `Xmas` is 9 and has a row, although its icon word and name key are empty.
// `Equipped` fails both tests.
bool isPlayable(WeaponId id) {
    return id == GoldenPistols || findWeapon(id) != nullptr;
}

// Returns a mask, not a bit number: `Ninjastars` gives 1 << 6, which is 64. The bits do not follow
// the ids (`Lazorz` is 3 with bit 2, `Uzi` is 4 with bit 1), so they have to be read from the row
// and cannot be computed from the id.
int getBitForWeapon(WeaponId id) {
    const Weapon* weapon = findWeapon(id);
    // A result of 0 does not tell a weapon without a bit from an id without a row. Where that
    // matters, ask `findWeapon` or `isPlayable` as well.
    return weapon ? weapon->ownedBit : 0;
}

std::string weaponName(WeaponId id, NameForm form) {
    // Mapping the id first gives the golden pistols "Pistols" in each of the forms.
    const Weapon* weapon = findWeapon(id == GoldenPistols ? Pistols : id);
    if (!weapon)
        return {};
    // A copy, since the row's name is a constant view and the forms below change letters.
    std::string name(weapon->name);
    if (form == NameForm::UpperCase)
        return upperCased(name);
    // Shifts one ASCII capital to its small letter, so it relies on each name in the table being
    // non-empty and starting with a capital. Only the first letter changes: "AlienRifle" becomes
    // "alienRifle", and "SMG" becomes "sMG".
    if (form == NameForm::LowerFirst)
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

} // namespace quorrin
