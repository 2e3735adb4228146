#include "game/catalogue/Weapons.h"

#include "game/app/Text.h"

#include <array>

namespace quorrin {
namespace {

using enum WeaponId;

// clang-format off
constexpr std::array<Weapon, weaponCount> table{{
    // id              name                bit      word           a round of 1500            two rounds in a row     bought or unlocked
    {Pistols,          "Pistols",          0,       "PISTOLS",     "",                        "GLASSES_SHARPSHOOTER", ""},
    {Paintball,        "Paintball",        0,       "PAINTBALL",   "",                        "GLASSES_PAINTBALL",    ""},
    {Shotgun,          "Shotgun",          1 << 0,  "SHOTGUN",     "SHOES_ASSAULTBOOTS",      "HAT_PD",               "TORSO_BANDOLIER"},
    {Lazorz,           "Lazorz",           1 << 2,  "LAZORZ",      "TORSO_LAZORZ",            "HAT_ROBOT",            "GLASSES_LAZORZ"},
    {Uzi,              "Uzi",              1 << 1,  "UZIS",        "HAIR_MILITARY_GREY",      "FACE_DAPPER",          "TORSO_TACTICAL"},
    {Rockets,          "Rockets",          1 << 3,  "ROCKETS",     "TORSO_BACKPACK",          "FACE_STUBBLE",         "HAT_ARMY"},
    {AK47,             "AK47",             1 << 4,  "AK47",        "GLASSES_SPECTACLES_GOLD", "FACE_COSSACK",         "HAT_COSSACK"},
    {Magnum,           "Magnum",           1 << 5,  "MAGNUM",      "FACE_SCOWL",              "GLASSES_LUCKYPUNK",    "TORSO_PONCHO"},
    {ShotgunHalloween, "ShotgunHalloween", 0,       "HALLOWEEN",   "",                        "FACE_PUMPKIN",         ""},
    {Xmas,             "Xmas",             0,       "XMAS",        "GLASSES_XMAS",            "HAT_XMAS",             ""},
    {Ninjastars,       "Ninjastars",       1 << 6,  "NINJASTARS",  "HAT_NINJAHEADBAND",       "TORSO_NINJASWORD",     "FACE_NINJACOWL"},
    {Tommygun,         "Tommygun",         1 << 7,  "TOMMYGUN",    "SHOES_GANGSTER",          "TORSO_TIE_PURPLE",     "HAT_GANGSTER"},
    {Crossbows,        "Crossbows",        1 << 8,  "CROSSBOWS",   "FACE_HUNTINGWHISTLE",     "TORSO_HUNTINGVEST",    "HAT_HUNTING"},
    {Sniper,           "Sniper",           1 << 9,  "SNIPER",      "FACE_SNIPERSTUBBLE",      "TORSO_SNIPER",         "HAT_SNIPER"},
    {Minigun,          "Minigun",          1 << 10, "MINIGUN",     "GLASSES_SOLDIER",         "TORSO_SOLDIER",        "HAIR_SOLDIER"},
    {Sawcannon,        "Sawcannon",        1 << 11, "SAWCANNON",   "FACE_WORKERBEARD",        "HAT_WORKERHAT",        "TORSO_WORKERVEST"},
    {Blunderbuss,      "Blunderbuss",      1 << 12, "BLUNDERBUSS", "FACE_PIRATEBEARD",        "GLASSES_EYEPATCH",     "HAT_BANDANA"},
    {Speargun,         "Speargun",         1 << 13, "SPEARGUN",    "TORSO_WETSUIT",           "FACE_SNORKEL",         "SHOES_FLIPPERS"},
    {Slingshot,        "Slingshot",        1 << 14, "SLINGSHOT",   "FACE_FRECKLES",           "TORSO_REBEL_CHAIN",    "GLASSES_REBEL"},
    {AlienRifle,       "AlienRifle",       1 << 15, "ALIENRIFLE",  "GLASSES_ALIEN",           "TORSO_ALIEN",          "HAIR_ALIEN"},
    {SMG,              "SMG",              1 << 16, "SMG",         "GLASSES_COMMANDO",        "TORSO_COMMANDO",       "HAT_COMMANDO"},
    {DMR,              "DMR",              1 << 17, "DMR",         "TORSO_SPECIALIST",        "FACE_SPECIALIST",      "GLASSES_SPECIALIST"},
    {Handcannons,      "Handcannons",      1 << 18, "HANDCANNONS", "TORSO_METEOR",            "HAT_BOMBERHELMET",     "SHOES_BOMBERBOOTS"},
    {M16,              "M16",              1 << 19, "M16",         "SHOES_MUDDYFEET",         "HAIR_BRASK",           "FACE_WARPAINT"},
    {JungleAK,         "JungleAK",         1 << 20, "JUNGLEAK",    "HAT_FEDORA_GREEN",        "HAT_STALKER",          "HAT_DORAG_JUNGLE"},
}};
// clang-format on

} // namespace

std::span<const Weapon> weapons() {
    return table;
}

const Weapon* findWeapon(WeaponId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < table.size() ? &table[index] : nullptr;
}

bool isPlayable(WeaponId id) {
    return id == GoldenPistols || findWeapon(id) != nullptr;
}

int getBitForWeapon(WeaponId id) {
    const Weapon* weapon = findWeapon(id);
    return weapon ? weapon->ownedBit : 0;
}

std::string weaponName(WeaponId id, NameForm form) {
    const Weapon* weapon = findWeapon(id == GoldenPistols ? Pistols : id);
    if (!weapon)
        return {};
    std::string name(weapon->name);
    if (form == NameForm::UpperCase)
        return upperCased(name);
    if (form == NameForm::LowerFirst)
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

} // namespace quorrin
