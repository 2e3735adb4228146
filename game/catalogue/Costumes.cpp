/*
 * Holds the fixed costume data and the lookups over it. Six arrays, one per clothing category,
 * list their rows in grid order; `tables` ties each array to its category code and icon prefix,
 * and `costumeTables` and `findCostume` hand out views and pointers into that constant data. From
 * a row and its table, `bitType` gives the ownership field and `iconPath` the image, so a row is
 * of little use without its table. Row order affects only display and search, whereas index, field
 * and bit are tied to saved data and must stay as they are.
 */
#include "game/catalogue/Costumes.h"

#include "game/app/KeyedTable.h"

#include <algorithm>
#include <array>

namespace quorrin {
namespace {

using enum Costume::Field;
using enum Costume::Availability;

// Index k has bit k - 1 of the first field up to index 26, and from there bit k - 27 of the second.
// Saved profiles rely on the exceptions: the football helmet and the worker's hat have each other's
// bit, and the ice skates share the bit of the rebel's shoes.

// clang-format off
constexpr auto hats = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"NONE",                      "deault",              30,   0,  First,   0, Default},
    {"HAT_DORAG_JUNGLE",          "doRagJungle",        150,  40,  Second, 13, Hidden},
    {"HAT_STALKER",               "stalker",            150,  41,  Second, 14, Hidden},
    {"HAT_FEDORA_GREEN",          "fedoraGreen",        150,  42,  Second, 15, Hidden},
    {"HAT_BOMBERHELMET",          "bomberHelmet",       150,  39,  Second, 12, Hidden},
    {"HAT_BR_CROWN",              "BRcrown",            150,  38,  Second, 11, Hidden},
    {"HAT_BR_HEADBAND",           "BRheadband",         150,  37,  Second, 10, Hidden},
    {"HAT_BR_CAP",                "BRcap",              150,  36,  Second,  9, Hidden},
    {"HAT_COMMANDO",              "commando",           150,  35,  Second,  8, Hidden},
    {"HAT_BANDANA",               "bandana",            150,  32,  Second,  5, Hidden},
    {"HAT_WORKERHAT",             "worker",             150,  30,  Second,  2, Hidden},
    {"HAT_CAP_RED",               "redCap",             150,  34,  Second,  7, Listed},
    {"HAT_SNIPER",                "sniper",             100,  26,  First,  25, Hidden},
    {"HAT_PD",                    "pd",                  30,  13,  First,  12, Hidden},
    {"HAT_ROBOT",                 "robotAntenae",        30,  15,  First,  14, Hidden},
    {"HAT_ARMY",                  "armyHelmet",          30,  16,  First,  15, Hidden},
    {"HAT_COSSACK",               "cossack",             30,  19,  First,  18, Hidden},
    {"HAT_NINJAHEADBAND",         "ninjaHeadband",        1,  21,  First,  20, Hidden},
    {"HAT_GANGSTER",              "mobster",            100,  24,  First,  23, Hidden},
    {"HAT_HUNTING",               "hunting",            100,  25,  First,  24, Hidden},
    {"HAT_WITCH",                 "witch",              150,  27,  Second,  0, Hidden},
    {"HAT_XMAS",                  "xmas",                30,  20,  First,  19, Hidden},
    {"HAT_ANTLERS",               "antlers",            150,  28,  Second,  1, Hidden},
    {"HAT_DORAG_BLUE",            "doRagBlue",          100,   6,  First,   5, Listed},
    {"HAT_DORAG_RED",             "doRagRed",           100,   7,  First,   6, Listed},
    {"HAT_BEANIE",                "beanie",             150,  33,  Second,  6, Listed},
    {"HAT_BASEBALL_GREEN",        "baseballGreen",      150,   1,  First,   0, Listed},
    {"HAT_BASEBALL_PURPLE",       "baseballPurple",     150,   2,  First,   1, Listed},
    {"HAT_BUNNY",                 "bunnyEars",          150,   3,  First,   2, Listed},
    {"HAT_BONE",                  "boneHorns",          150,  17,  First,  16, Listed},
    {"HAT_DEMON",                 "demonHorns",         150,   5,  First,   4, Listed},
    {"HAT_CROWN",                 "crown",              150,   4,  First,   3, Listed},
    {"HAT_TRUCKER",               "trucker",            150,  12,  First,  11, Listed},
    {"HAT_PATRIOT",               "muricaTopHat",       150,  18,  First,  17, Listed},
    {"HAT_FOOTBALL",              "football",           200,  29,  Second,  3, Listed},
    {"HAT_PIRATE",                "pirate",             200,  31,  Second,  4, Listed},
    {"HAT_KNIGHT",                "knight",             200,  23,  First,  22, Listed},
    {"HAT_MONKEY",                "monkey",             200,  22,  First,  21, Listed},
    {"HAT_FEDORA_BLUE",           "fedoraBlue",         200,   8,  First,   7, Listed},
    {"HAT_FEDORA_ORANGE",         "fedoraOrange",       200,   9,  First,   8, Listed},
    {"HAT_FEDORA_PURPLE",         "fedoraPurple",       200,  10,  First,   9, Listed},
    {"HAT_TOPHAT",                "topHat",             200,  11,  First,  10, Listed},
    {"HAT_COWBOY",                "cowboy",             200,  14,  First,  13, Listed},
});

// Position in the array and `itemIndex` are independent: the soldier hair is the fourth row yet
// has index 27. Moving a row therefore only moves its tile, while changing its index, field or bit
// would make existing saves mean another item. A mask identifies nothing without its field:
// HAIR_AFRO has mask 1 in Hair and HAIR_SOLDIER has mask 1 in Hair2. NONE shares bit 0 of the
// first field with HAIR_AFRO, so that bit tells only about the afro. At 150 each, these rows reach
// the common thief pool and not the rare one.
constexpr auto hair = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"NONE",                      "none",               150,   0,  First,   0, Default},
    {"HAIR_BRASK",                "Brask",              150,  31,  Second,  4, Hidden},
    {"HAIR_ALIEN",                "alien",              150,  30,  Second,  3, Hidden},
    {"HAIR_SOLDIER",              "soldier",            150,  27,  Second,  0, Hidden},
    {"HAIR_MILITARY_GREY",        "militaryGrey",       150,  12,  First,  11, Hidden},
    {"HAIR_EVILCLOWN",            "evilClown",          150,  29,  Second,  2, Hidden},
    {"HAIR_POLITICIAN",           "politician",         150,  28,  Second,  1, Listed},
    {"HAIR_STARMAN",              "starman",            150,  26,  First,  25, Listed},
    {"HAIR_FRANKENSTEIN",         "frankensteinHair",   150,  25,  First,  24, Listed},
    {"HAIR_ZORBEL_BLONDE",        "zorbelBlonde",       150,  19,  First,  18, Listed},
    {"HAIR_ZORBEL_GREEN",         "zorbelGreen",        150,  21,  First,  20, Listed},
    {"HAIR_ZORBEL_BLUE",          "zorbelBlue",         150,  20,  First,  19, Listed},
    {"HAIR_BOWL_ORANGE",          "bowlOrange",         150,  16,  First,  15, Listed},
    {"HAIR_BOWL_PINK",            "bowlPink",           150,  18,  First,  17, Listed},
    {"HAIR_BOWL_PURPLE",          "bowlPurple",         150,  17,  First,  16, Listed},
    {"HAIR_STUDENT_GREY",         "studentGrey",        150,  22,  First,  21, Listed},
    {"HAIR_STUDENT_RED",          "studentRed",         150,  23,  First,  22, Listed},
    {"HAIR_STUDENT_BLUE",         "studentBlue",        150,  24,  First,  23, Listed},
    {"HAIR_AFRO",                 "afro",               150,   1,  First,   0, Listed},
    {"HAIR_HIGH_FADE",            "highFade",           150,   4,  First,   3, Listed},
    {"HAIR_GREASER_GREEN",        "greaserGreen",       150,   3,  First,   2, Listed},
    {"HAIR_GREASER_BLONDE",       "greaserBlonde",      150,   2,  First,   1, Listed},
    {"HAIR_EMO_RED",              "emoRed",             150,  13,  First,  12, Listed},
    {"HAIR_EMO_GREEN",            "emoGreen",           150,  15,  First,  14, Listed},
    {"HAIR_EMO_PURPLE",           "emoPurple",          150,  14,  First,  13, Listed},
    {"HAIR_PUNK_GREEN",           "punkGreen",          150,   6,  First,   5, Listed},
    {"HAIR_PUNK_PINK",            "punkPink",           150,   7,  First,   6, Listed},
    {"HAIR_SHAGGY_BLUE",          "shaggyBlue",         150,   8,  First,   7, Listed},
    {"HAIR_SHAGGY_PURPLE",        "shaggyPurple",       150,   9,  First,   8, Listed},
    {"HAIR_MULTICOLOUR",          "multi",              150,   5,  First,   4, Listed},
    {"HAIR_SKIRTEDEGG",           "skirtedEgg",         150,  10,  First,   9, Listed},
    {"HAIR_VAMPIRE",              "vamp",               150,  11,  First,  10, Listed},
});

// The default row is called DEFAULT here, and that text is shown untranslated, as `listCostumes`
// localises every availability but Default. Prices also steer the thief pools: the chain and
// TORSO_BRASK at 250 can only be rare, rows at 200 qualify for both pools, and cheaper ones only
// for the common pool. The icon word "brask" gives torso/ICONTORSObrask.png, a path that
// `listWeapons` also spells out as a literal, so renaming that image means changing both places.
// Index 26 is the last in the first field, with bit 25, and index 27 starts the second at bit 0.
constexpr auto torsos = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"DEFAULT",                   "none",                30,   0,  First,   0, Default},
    {"TORSO_STETHOSCOPE",         "stethoscope",        200,  41,  Second, 14, Listed},
    {"TORSO_METEOR",              "meteorShoulders",    200,  40,  Second, 13, Hidden},
    {"TORSO_SPECIALIST",          "specialist",         200,  39,  Second, 12, Hidden},
    {"TORSO_COMMANDO",            "commando",           200,  38,  Second, 11, Hidden},
    {"TORSO_ALIEN",               "alien",              200,  37,  Second, 10, Hidden},
    {"TORSO_REBEL_CHAIN",         "rebelChain",         200,  36,  Second,  9, Hidden},
    {"TORSO_REBEL_TANK",          "rebelTank",          200,  35,  Second,  8, Listed},
    {"TORSO_WETSUIT",             "wetsuit",            200,  34,  Second,  7, Hidden},
    {"TORSO_WORKERVEST",          "worker",             200,  31,  Second,  4, Hidden},
    {"TORSO_BATWINGS",            "batWings",           200,  30,  Second,  3, Hidden},
    {"TORSO_XMAS",                "xmas",               200,  20,  First,  19, Hidden},
    {"TORSO_PIRATEVEST",          "pirateVest",         200,  33,  Second,  6, Listed},
    {"TORSO_SOLDIER",             "soldier",            100,  26,  First,  25, Hidden},
    {"TORSO_SNIPER",              "sniperVest",         100,  25,  First,  24, Hidden},
    {"TORSO_PONCHO",              "poncho",              30,  18,  First,  17, Hidden},
    {"TORSO_LAZORZ",              "chestplate",          30,  13,  First,  12, Hidden},
    {"TORSO_TACTICAL",            "tactical",            30,  15,  First,  14, Hidden},
    {"TORSO_BANDOLIER",           "bandolierFront",      30,   2,  First,   1, Hidden},
    {"TORSO_BACKPACK",            "backpack",            30,  16,  First,  15, Hidden},
    {"TORSO_NINJASWORD",          "ninjaSword",           1,  21,  First,  20, Hidden},
    {"TORSO_TIE_PURPLE",          "tiePurple",          100,  23,  First,  22, Hidden},
    {"TORSO_HUNTINGVEST",         "huntingVest",        100,  24,  First,  23, Hidden},
    {"TORSO_TANKTOP_WHITE",       "wifebeater",         100,  14,  First,  13, Listed},
    {"TORSO_SCARF",               "scarf",              150,  27,  Second,  0, Listed},
    {"TORSO_BUSINESSTIE",         "businessTie",        150,  28,  Second,  1, Listed},
    {"TORSO_BOWTIE",              "bowTie",             150,  29,  Second,  2, Listed},
    {"TORSO_DOGTAGS",             "dogTags",            150,   6,  First,   5, Listed},
    {"TORSO_CLOCK",               "clock",              150,   3,  First,   2, Listed},
    {"TORSO_KNIGHT",              "knight",             200,  22,  First,  21, Listed},
    {"TORSO_MONSTERVEST",         "monsterVest",        200,  19,  First,  18, Listed},
    {"TORSO_SINGLET_PATRIOT",     "singletMurica",      200,  17,  First,  16, Listed},
    {"TORSO_ANGELWINGS",          "angelwings",         200,   1,  First,   0, Listed},
    {"TORSO_DEMONWINGS_PURPLE",   "demonWingsPurple",   200,   4,  First,   3, Listed},
    {"TORSO_DEMONWINGS_RED",      "demonWingsRed",      200,   5,  First,   4, Listed},
    {"TORSO_SUIT",                "formal",             200,   8,  First,   7, Listed},
    {"TORSO_SHERIFF",             "sheriffFront",       200,  10,  First,   9, Listed},
    {"TORSO_FOOTBALL",            "football",           200,  32,  Second,  5, Listed},
    {"TORSO_SINGLET_BLUE",        "singletBlue",        200,  11,  First,  10, Listed},
    {"TORSO_SINGLET_GREY",        "singletGrey",        200,  12,  First,  11, Listed},
    {"TORSO_BRASK",               "brask",              250,   9,  First,   8, Listed},
    {"TORSO_DOLLAR_CHAINZ",       "dollarNecklace",     250,   7,  First,   6, Listed},
});

// The default row's name, NONE, also occurs in the hats, hair and shoes, so `findCostume` with
// that key yields the hats row and cannot reach this one. Look up the default face through the
// table and index 0 instead. No face costs 200 or more, so none enters the rare thief pool. NONE
// and FACE_FANGS both have mask 1 in the first field; `StoreItemData::isAlwaysOwned` tells them
// apart by index, 0 against 1.
constexpr auto faces = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"NONE",                      "none",               150,   0,  First,   0, Default},
    {"FACE_VIRUSMASK",            "virusMask",          150,  38,  Second, 11, Listed},
    {"FACE_EARMUFFS",             "earmuffs",           150,  35,  Second,  8, Listed},
    {"FACE_WARPAINT",             "warpaint",           150,  39,  Second, 12, Hidden},
    {"FACE_SPECIALIST",           "specialist",         150,  37,  Second, 10, Hidden},
    {"FACE_FRECKLES",             "freckles",           150,  36,  Second,  9, Hidden},
    {"FACE_SNORKEL",              "snorkel",            150,  34,  Second,  7, Hidden},
    {"FACE_PIRATEBEARD",          "pirateBeard",        150,  31,  Second,  4, Hidden},
    {"FACE_WORKERBEARD",          "workerBeard",        150,  30,  Second,  3, Hidden},
    {"FACE_HUNTINGWHISTLE",       "huntingWhistle",     150,  27,  Second,  0, Hidden},
    {"FACE_SNIPERSTUBBLE",        "sniperStubble",      150,  28,  Second,  1, Hidden},
    {"FACE_SCOWL",                "scowl",              150,  21,  First,  20, Hidden},
    {"FACE_DAPPER",               "dapper",             150,  17,  First,  16, Hidden},
    {"FACE_STUBBLE",              "stubble",            150,  18,  First,  17, Hidden},
    {"FACE_COSSACK",              "cossack",            150,  20,  First,  19, Hidden},
    {"FACE_NINJACOWL",            "ninjaCowl",            1,  26,  First,  25, Hidden},
    {"FACE_HOCKEYMASK",           "hockeyMask",         150,  33,  Second,  6, Hidden},
    {"FACE_SKELETON",             "skeletonMask",       150,  29,  Second,  2, Hidden},
    {"FACE_EVILCLOWN",            "evilClownMask",      150,  32,  Second,  5, Hidden},
    {"FACE_PUMPKIN",              "pumpkinMask",        150,  22,  First,  21, Hidden},
    {"FACE_XMAS",                 "xmas",               150,  25,  First,  24, Hidden},
    {"FACE_FRANKENSTEIN",         "frankensteinMouth",  150,  23,  First,  22, Listed},
    {"FACE_ZOMBIE",               "zombieMouth",        150,  24,  First,  23, Listed},
    {"FACE_FANGS",                "fangs",              150,   1,  First,   0, Listed},
    {"FACE_FUMANCHU_GREEN",       "fumanchuGreen",      150,   2,  First,   1, Listed},
    {"FACE_FUMANCHU_RED",         "fumanchuRed",        150,   3,  First,   2, Listed},
    {"FACE_LONG_BLONDE",          "longBlonde",         150,   4,  First,   3, Listed},
    {"FACE_LONG_GREEN",           "longGreen",          150,   5,  First,   4, Listed},
    {"FACE_MUTTON_BLONDE",        "muttonBlonde",       150,   6,  First,   5, Listed},
    {"FACE_MUTTON_PURPLE",        "muttonPurple",       150,   7,  First,   6, Listed},
    {"FACE_SHORT_BLUE",           "shortBlue",          150,   8,  First,   7, Listed},
    {"FACE_SHORT_ORANGE",         "shortOrange",        150,   9,  First,   8, Listed},
    {"FACE_TWIRLY_BLONDE",        "twirlyBlonde",       150,  10,  First,   9, Listed},
    {"FACE_TWIRLY_BLUE",          "twirlyBlue",         150,  11,  First,  10, Listed},
    {"FACE_TWIRLY_GREY",          "twirlyGrey",         150,  12,  First,  11, Listed},
    {"FACE_WALRUS_BLUE",          "walrusBlue",         150,  13,  First,  12, Listed},
    {"FACE_WALRUS_BROWN",         "walrusBrown",        150,  14,  First,  13, Listed},
    {"FACE_HANDLEBAR_BLONDE",     "handlebarBlonde",    150,  15,  First,  14, Listed},
    {"FACE_HANDLEBAR_GREY",       "handlebarGrey",      150,  16,  First,  15, Listed},
    {"FACE_UNCLETOVAK",           "uncleTovak",         150,  19,  First,  18, Listed},
});

// This table has two rows that are always owned. STICKMAN is the default and shows its key as it
// stands, while GLASSES_NONE is Free and gets a localised name. GLASSES_NONE has index 32 but bit
// 0 of the first field, outside the usual numbering: its ownership is never read from the save,
// and `listCostumes` gives such rows `ownedBits` of 1, which matches only mask 1. Any always-owned
// row must therefore keep bit 0, or its tile would count as not owned. GLASSES_AVIATORS has the
// same bit, but there the saved field decides.
constexpr auto glasses = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"STICKMAN",                  "stickman",           150,   0,  First,   0, Default},
    {"GLASSES_NONE",              "noGlasses",          150,  32,  First,   0, Free},
    {"GLASSES_VIRUS",             "virus",              150,  31,  Second,  4, Listed},
    {"GLASSES_ROSE",              "rose",               150,  29,  Second,  2, Listed},
    {"GLASSES_SPECIALIST",        "specialist",         150,  30,  Second,  3, Hidden},
    {"GLASSES_COMMANDO",          "commando",           150,  28,  Second,  1, Hidden},
    {"GLASSES_ALIEN",             "alien",              150,  27,  Second,  0, Hidden},
    {"GLASSES_REBEL",             "rebel",              150,  26,  First,  25, Hidden},
    {"GLASSES_EYEPATCH",          "eyePatch",           150,  25,  First,  24, Hidden},
    {"GLASSES_SOLDIER",           "soldier",            150,  23,  First,  22, Hidden},
    {"GLASSES_LUCKYPUNK",         "luckyPunk",          150,  17,  First,  16, Hidden},
    {"GLASSES_SHARPSHOOTER",      "sharpshooter",       150,  12,  First,  11, Hidden},
    {"GLASSES_PAINTBALL",         "paintball",          150,  13,  First,  12, Hidden},
    {"GLASSES_LAZORZ",            "lazorz",             150,  14,  First,  13, Hidden},
    {"GLASSES_SPECTACLES_GOLD",   "spectaclesGold",     150,  16,  First,  15, Hidden},
    {"GLASSES_XMAS",              "xmas",               150,  20,  First,  19, Hidden},
    {"GLASSES_AVIATORS",          "aviators",           150,   1,  First,   0, Listed},
    {"GLASSES_GEEK",              "geek",               150,   3,  First,   2, Listed},
    {"GLASSES_GOOGLYEYES",        "googlyEyes",         150,   4,  First,   3, Listed},
    {"GLASSES_WIZARDEYES",        "wizardEyes",         150,  15,  First,  14, Listed},
    {"GLASSES_FRANKENSTEIN",      "frankensteinEyes",   150,  18,  First,  17, Listed},
    {"GLASSES_ZOMBIE",            "zombieEyes",         150,  19,  First,  18, Listed},
    {"GLASSES_STARMAN",           "starman",            150,  21,  First,  20, Listed},
    {"GLASSES_REFLECTORS",        "reflectors",         150,   6,  First,   5, Listed},
    {"GLASSES_RETRO",             "retro",              150,   7,  First,   6, Listed},
    {"GLASSES_SHUTTER_BLUE",      "shutterBlue",        150,   8,  First,   7, Listed},
    {"GLASSES_SHUTTER_RED",       "shutterRed",         150,   9,  First,   8, Listed},
    {"GLASSES_POLITICIANEYES",    "politician",         150,  24,  First,  23, Listed},
    {"GLASSES_STAR",              "star",               150,  10,  First,   9, Listed},
    {"GLASSES_KNIGHT",            "knight",             150,  22,  First,  21, Listed},
    {"GLASSES_MONOCLE",           "monocle",            200,   5,  First,   4, Listed},
    {"GLASSES_DEMONEYES",         "demon",              200,   2,  First,   1, Listed},
    {"GLASSES_CELEBRITY",         "superstar",          200,  11,  First,  10, Listed},
});

// SHOES_ICE and SHOES_REBEL both have mask 1 in Shoes2, so a save that owns one owns the other,
// and `removeFromThiefPool` drops both at once. They remain distinct by index, 28 and 27, which is
// what an outfit keeps. Bit 1 of the second field belongs to no shoe, and the numbering resumes
// with SHOES_BOMBERBOOTS at index 29, bit 2. Giving the skates bit 1 would detach them from the
// bit that existing profiles have set. Both cost 200 and so can enter either thief pool.
constexpr auto shoes = std::to_array<Costume>({
    // name                       icon                 price index field   bit
    {"NONE",                      "none",               100,   0,  First,   0, Default},
    {"SHOES_MUDDYFEET",           "muddyFeet",          100,  30,  Second,  3, Hidden},
    {"SHOES_FLIPPERS",            "flippers",           100,  26,  First,  25, Hidden},
    {"SHOES_BOMBERBOOTS",         "bomberBoots",        100,  29,  Second,  2, Hidden},
    {"SHOES_ASSAULTBOOTS",        "assaultBoot",        100,  15,  First,  14, Hidden},
    {"SHOES_GANGSTER",            "mobster",            100,  20,  First,  19, Hidden},
    {"SHOES_XMAS",                "xmasBoots",          150,  17,  First,  16, Hidden},
    {"SHOES_FLIPFLOP_GREEN",      "flipflopGreen",      100,   1,  First,   0, Listed},
    {"SHOES_FLIPFLOP_ORANGE",     "flipflopOrange",     100,   2,  First,   1, Listed},
    {"SHOES_ICE",                 "iceSkates",          200,  28,  Second,  0, Listed},
    {"SHOES_REBEL",               "rebel",              200,  27,  Second,  0, Listed},
    {"SHOES_PIRATE",              "pirate",             200,  25,  First,  24, Listed},
    {"SHOES_GATORS_BLUE",         "gatorsBlue",         150,  21,  First,  20, Listed},
    {"SHOES_GATORS_ORANGE",       "gatorsOrange",       150,  22,  First,  21, Listed},
    {"SHOES_GATORS_GREEN",        "gatorsGreen",        150,  23,  First,  22, Listed},
    {"SHOES_KNIGHT",              "knight",             150,  19,  First,  18, Listed},
    {"SHOES_ZOMBIE",              "zombieBoots",        150,  16,  First,  15, Listed},
    {"SHOES_PROVERSE_BLUE",       "proverseBlue",       150,   8,  First,   7, Listed},
    {"SHOES_PROVERSE_GREEN",      "proverseGreen",      150,   9,  First,   8, Listed},
    {"SHOES_PROVERSE_RED",        "proverseRed",        150,  10,  First,   9, Listed},
    {"SHOES_TIMBERWORLD_BROWN",   "timberworldBrown",   150,  11,  First,  10, Listed},
    {"SHOES_TIMBERWORLD_GREEN",   "timberworldGreen",   150,  12,  First,  11, Listed},
    {"SHOES_TIMBERWORLD_TAN",     "timberworldTan",     150,  13,  First,  12, Listed},
    {"SHOES_FOOTBALL",            "football",           200,  24,  First,  23, Listed},
    {"SHOES_HOOPS_BLACK",         "hoopsBlack",         200,   3,  First,   2, Listed},
    {"SHOES_HOOPS_MULTI",         "hoopsMulti",         200,   4,  First,   3, Listed},
    {"SHOES_HOOPS_WHITE",         "hoopsWhite",         200,   5,  First,   4, Listed},
    {"SHOES_MONSTER_GREEN",       "monsterGreen",       200,   6,  First,   5, Listed},
    {"SHOES_MONSTER_PURPLE",      "monsterPurple",      200,   7,  First,   6, Listed},
    {"SHOES_MONKEY",              "monkey",             200,  18,  First,  17, Listed},
    {"SHOES_COWBOY",              "cowboy",             200,  14,  First,  13, Listed},
});

// Callers index this array directly with a category code, so the order has to follow the enum:
// Hats is 0, Hair 1, Glasses 2, Shoes 3, Torso 4 and Face 5. The arrays above are declared in
// another order, which has no effect. The assertion below stops the build if a row is out of
// place, since a swap would otherwise show one category's items under another's bits. Each span
// refers to its array without copying; both have static storage, so the views last for the whole
// run. Weapons have code 6 and no row here.
constexpr auto tables = std::to_array<CostumeTable>({
    {ItemBitType::Hats,    "hats/ICONHAT",        hats},
    {ItemBitType::Hair,    "hair/ICONHAIR",       hair},
    {ItemBitType::Glasses, "glasses/ICONGLASSES", glasses},
    {ItemBitType::Shoes,   "shoes/ICONSHOES",     shoes},
    {ItemBitType::Torso,   "torso/ICONTORSO",     torsos},
    {ItemBitType::Face,    "face/ICONFACE",       faces},
});
// clang-format on

static_assert(inKeyOrder<&CostumeTable::category>(tables), "row i must be the table of code i");

} // namespace

// Names the ownership field that the row's mask applies to. For the torso table, code 4, a
// first-field row gives Torso itself and a second-field row gives 4 + 7 = 11, Torso2. The row must
// come from this table: nothing in it records its category, so a hat passed to the hair table
// would yield a hair field without any error. Use the result together with `bitMask`, as both
// fields start at mask 1.
ItemBitType CostumeTable::bitType(const Costume& row) const {
    return row.field == First ? category : secondFieldOf(category);
}

// Joins prefix, icon word and extension with no separator, so the prefix has to carry both the
// folder and the start of the file name: "hats/ICONHAT" and "stalker" give
// "hats/ICONHATstalker.png". The same word can serve several categories, as "alien" does for hair,
// torso and glasses, because the prefix keeps the paths apart. The spelling and case of the words
// are part of the path.
std::string CostumeTable::iconPath(const Costume& row) const {
    return std::string(iconPrefix).append(row.iconWord).append(".png");
}

// The view covers six tables, so a valid index is 0 to 5. Reduce a second-field code with
// `categoryOf` first, as Face2 is 12 and would run past the end, and rule out weapons, whose code
// 6 is just beyond it. Indexing a span is not bounds-checked. The data is constant and static, so
// callers may keep the view or pointers into it.
std::span<const CostumeTable> costumeTables() {
    return tables;
}

// Goes through the tables in code order and returns the first row whose key matches exactly, case
// included. Keys with a category prefix, such as HAT_WITCH, occur once, but NONE occurs in four
// tables and always resolves to the hats. The result carries the table as well because the row
// alone gives neither its category nor its icon folder. Both pointers refer to static data, so
// they need no release and stay valid. An empty key matches no row and gives null pointers.
CostumeEntry findCostume(std::string_view nameKey) {
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle as soon as the function ended. Hats are searched first and faces last, which
    // settles which row a repeated name finds.
    for (const CostumeTable& table : tables) {
        // A linear search, because rows are sorted for the grid and not by name. The projection
        // compares only `nameKey`, and the views are compared by their characters, so the key may
        // come from any buffer and need only live for the call.
        const auto row = std::ranges::find(table.rows, nameKey, &Costume::nameKey);
        // The end iterator means that this table has no such name, and it must not be
        // dereferenced. Only then does the search move on to the next table.
        if (row != table.rows.end())
            return {&table, &*row};
    }
    // The default member values make both pointers null, so testing either one is enough to detect
    // an unknown name.
    return {};
}

} // namespace quorrin
