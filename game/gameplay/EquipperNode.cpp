/*
 * Dresses a stickman skeleton by turning item indices into attachment names and putting these into
 * the figure's slots. An entry's place in its table is the item's index, findRow deals with
 * indices outside the table, and fillSlot sets or empties the slot. Most categories pass through
 * wear with one name per item, whereas a torso has two pieces and fills two slots. The weapon
 * differs from the rest: it changes the looping animation and touches no slot directly. Since
 * indices come from outside, a new item belongs at the end of its table; inserting one earlier
 * would change what the later indices put on.
 */
#include "game/gameplay/EquipperNode.h"

#include "engine/skeleton/Skeleton.h"
#include "game/gameplay/WeaponTraits.h"

namespace quorrin {
namespace {

using engine::Skeleton;

/// Leaves the slot empty.
constexpr const char* none = nullptr;

// One torso item as a front and a back attachment, each for a slot of its own. Either may be none,
// which empties that slot and so takes off what an earlier item had put there.
struct TorsoPieces {
    const char* front;
    const char* back;
};

// The attachments by item index. The first of each category is its default.
// clang-format off
constexpr std::array<const char*, 43> hats{
    /*  0 */ none,                      "HATbaseballGreen",        "HATbaseballPurple",       "HATbunnyEars",
    /*  4 */ "HATcrown",                "HATdemonHorns",           "HATdoRagBlue",            "HATdoRagRed",
    /*  8 */ "HATfedoraBlue",           "HATfedoraOrange",         "HATfedoraPurple",         "HATtopHat",
    /* 12 */ "HATtrucker",              "HATpd",                   "HATcowboy",               "HATrobotAntenae",
    /* 16 */ "HATarmyHelmet",           "HATboneHorns",            "HATmuricaTopHat",         "HATcossack",
    /* 20 */ "HATxmas",                 "HATninjaHeadband",        "HATmonkey",               "HATknight",
    /* 24 */ "HATmobster",              "HAThunting",              "HATsniperHat",            "HATwitch",
    /* 28 */ "HATantlers",              "HATfootball",             "HATworker",               "HATpirate",
    /* 32 */ "HATbandana",              "HATbeanie",               "HATredCap",               "HATcommando",
    /* 36 */ "HATBRcap",                "HATBRheadband",           "HATBRcrown",              "HATbomber",
    /* 40 */ "HATdoRagJungle",          "HATstalker",              "HATfedoraGreen",
};

// The size is written out, so one name too many does not compile. One too few does compile and
// leaves a null at the end, which reads as none. Here index 31 is the last hairstyle, and 32 falls
// back to entry 0, which empties the slot.
constexpr std::array<const char*, 32> hairs{
    /*  0 */ none,                      "HAIRafro",                "HAIRgreaserBlonde",       "HAIRgreaserGreen",
    /*  4 */ "HAIRhighfade",            "HAIRmulti",               "HAIRpunkGreen",           "HAIRpunkPink",
    /*  8 */ "HAIRshaggyBlue",          "HAIRshaggyPurple",        "HAIRskirtedEgg",          "HAIRvamp",
    /* 12 */ "HAIRmilitaryGrey",        "HAIRemoRed",              "HAIRemoPurple",           "HAIRemoGreen",
    /* 16 */ "HAIRbowlOrange",          "HAIRbowlPurple",          "HAIRbowlPink",            "HAIRzorbelBlonde",
    /* 20 */ "HAIRzorbelBlue",          "HAIRzorbelGreen",         "HAIRstudentGrey",         "HAIRstudentRed",
    /* 24 */ "HAIRstudentBlue",         "HAIRfrankensteinHair",    "HAIRstarman",             "HAIRsoldier",
    /* 28 */ "HAIRpolitician",          "HAIRevilClown",           "HAIRalien",               "HAIRBrusk",
};

// Entry 0 is none, so both index 0 and an index of 40 or more leave the face bare, while a
// negative one keeps what is there.
constexpr std::array<const char*, 40> faces{
    /*  0 */ none,                      "FACEfangs",               "FACEfumanchuGreen",       "FACEfumanchuRed",
    /*  4 */ "FACElongBlonde",          "FACElongGreen",           "FACEmuttonBlonde",        "FACEmuttonPurple",
    /*  8 */ "FACEshortBlue",           "FACEshortOrange",         "FACEtwirlyBlonde",        "FACEtwirlyBlue",
    /* 12 */ "FACEtwirlyGrey",          "FACEwalrusBlue",          "FACEwalrusBrown",         "FACEhandlebarBlonde",
    /* 16 */ "FACEhandlebarGrey",       "FACEdapper",              "FACEstubble",             "FACEuncleTovak",
    /* 20 */ "FACEcossack",             "FACEgrimmace",            "FACEpumpkinMask",         "FACEfrankensteinMouth",
    /* 24 */ "FACEzombieMouth",         "FACExmas",                "FACEninjaCowl",           "FACEhuntingWhistle",
    /* 28 */ "FACEsniperStubble",       "FACEskeletonMask",        "FACEworkerBeard",         "FACEpirateBeard",
    /* 32 */ "FACEevilClown",           "FACEhockeyMask",          "FACEsnorkel",             "FACEearmuffs",
    /* 36 */ "FACEfreckles",            "FACEspecialist",          "FACEvirusMask",           "FACEwarpaint",
};

// Unlike the tables above, the default is a real piece and the empty entry stands last. Index 32
// therefore takes the glasses off, whereas 33 lies beyond the table and puts on "GLASSESstickman".
// An item added after the empty entry must leave that one at 32.
constexpr std::array<const char*, 33> glasses{
    /*  0 */ "GLASSESstickman",         "GLASSESaviators",         "GLASSESdemon",            "GLASSESgeek",
    /*  4 */ "GLASSESgoogly",           "GLASSESmonocle",          "GLASSESreflectors",       "GLASSESretro",
    /*  8 */ "GLASSESshutterBlue",      "GLASSESshutterRed",       "GLASSESstar",             "GLASSESsuperstar",
    /* 12 */ "GLASSESsharpshooter",     "GLASSESpaintball",        "GLASSESlazorz",           "GLASSESwizardEyes",
    /* 16 */ "GLASSESspectaclesGold",   "GLASSESluckyPunk",        "GLASSESfrankensteinEyes", "GLASSESzombieEyes",
    /* 20 */ "GLASSESxmas",             "GLASSESstarman",          "GLASSESknight",           "GLASSESsoldier",
    /* 24 */ "GLASSESpolitician",       "GLASSESeyePatch",         "GLASSESrebel",            "GLASSESalien",
    /* 28 */ "GLASSEScommando",         "GLASSESrose",             "GLASSESspecialist",       "GLASSESvirus",
    /* 32 */ none,
};

// No entry is none, so a non-negative index always puts something on the feet. The default
// "leftFoot" goes into the right foot's slot as well, because equipShoes uses one name for both.
constexpr std::array<const char*, 31> shoes{
    /*  0 */ "leftFoot",                "SHOESflipflopGreen",      "SHOESflipflopOrange",     "SHOEShoopsBlack",
    /*  4 */ "SHOEShoopsMulti",         "SHOEShoopsWhite",         "SHOESmonsterGreen",       "SHOESmonsterPurple",
    /*  8 */ "SHOESproverseBlue",       "SHOESproverseGreen",      "SHOESproverseRed",        "SHOEStimberworldBrown",
    /* 12 */ "SHOEStimberworldGreen",   "SHOEStimberworldTan",     "SHOEScowboy",             "SHOESassaultBoot",
    /* 16 */ "SHOESzombieBoot",         "SHOESxmasBoot",           "SHOESmonkey",             "SHOESknight",
    /* 20 */ "SHOESmobster",            "SHOESgatorsBlue",         "SHOESgatorsOrange",       "SHOESgatorsGreen",
    /* 24 */ "SHOESfootball",           "SHOESpirateBoots",        "SHOESflippers",           "SHOESrebel",
    /* 28 */ "SHOESiceSkates",          "SHOESbomber",             "SHOESmuddyFeet",
};

// Index 1 has only a back piece, 3 only a front piece and 2 has both; index 0 empties both slots.
// The second pair of braces belongs to the array inside std::array, which is needed when the rows
// are braced themselves.
constexpr std::array<TorsoPieces, 42> torsos{{
    /*  0 */ {none, none},                                         {none, "TORSOangelWings"},
    /*  2 */ {"TORSObandolierFront", "TORSObandolierBack"},        {"TORSOclock", none},
    /*  4 */ {none, "TORSOdemonWingsPurple"},                      {none, "TORSOdemonWingsRed"},
    /*  6 */ {"TORSOdogTags", none},                               {"TORSOdollarNecklace", none},
    /*  8 */ {"TORSOformal", none},                                {"TORSObrask", none},
    /* 10 */ {"TORSOsheriffFront", "TORSOsheriffBack"},            {"TORSOsingletBlue", none},
    /* 12 */ {"TORSOsingletGrey", none},                           {"TORSOchestplate", none},
    /* 14 */ {"TORSOwifebeater", none},                            {"TORSOtactical", none},
    /* 16 */ {"TORSObackpackFront", "TORSObackpackBack"},          {"TORSOsingletMurica", none},
    /* 18 */ {"TORSOponchoFront", "TORSOponchoBack"},              {"TORSOmonsterVestFront", "TORSOmonsterVestBack"},
    /* 20 */ {"TORSOxmas", none},                                  {none, "TORSOninjaSword"},
    /* 22 */ {"TORSOknight", none},                                {"TORSOtiePurple", none},
    /* 24 */ {"TORSOhuntingVest", none},                           {"TORSOsniperVest", none},
    /* 26 */ {"TORSOsoldier", none},                               {"TORSOscarf", "TORSOscarfBack"},
    /* 28 */ {"TORSObusinessTie", none},                           {"TORSObowTie", none},
    /* 30 */ {none, "TORSObatWings"},                              {"TORSOworker", none},
    /* 32 */ {"TORSOfootball", none},                              {"TORSOpirateVest", none},
    /* 34 */ {"TORSOwetsuit", none},                               {"TORSOrebelTank", none},
    /* 36 */ {"TORSOrebelChain", none},                            {"TORSOalien", none},
    /* 38 */ {"TORSOcommando", none},                              {"TORSOspecialist", none},
    /* 40 */ {"TORSOmeteorShoulders", none},                       {"TORSOstethoscope", none},
}};
// clang-format on

/// Null for a negative index; the default for one beyond the table.
template <class Table>
const typename Table::value_type* findRow(const Table& table, int index) {
    // Tested first, because the comparison below checks only the upper end and would let a
    // negative index through to the table.
    if (index < 0)
        return nullptr;
    // std::ssize is signed like the index, so the two compare without conversion. For the 43 hats,
    // 42 gives "HATfedoraGreen", and 43 gives entry 0. The pointer stays valid, as the tables last
    // as long as the program.
    return &table[index < std::ssize(table) ? index : 0];
}

void fillSlot(Skeleton& figure, const char* slot, const char* attachment) {
    // None is a null pointer, so this compares pointers and not text. The slot has to be emptied
    // explicitly, or the item worn before would stay on.
    if (attachment == none)
        figure.clearAttachment(slot);
    else
        figure.setAttachment(slot, attachment);
}

template <class Table>
void wear(Skeleton& figure, const char* slot, const Table& table, int index) {
    // There are two kinds of null here. A null row means that the slot is not to be touched; a row
    // that holds null means that the slot is to be emptied.
    if (const auto* attachment = findRow(table, index))
        fillSlot(figure, slot, *attachment);
}

} // namespace

// A category with a negative index is passed over, so a partial outfit can be laid over what the
// figure already wears. The slots of the categories do not overlap, so their order does not
// matter.
void EquipperNode::equipAll(const EquippedItems& items, Skeleton& figure) const {
    equipWeapon(items.weapon, figure);
    equipHat(items.hat, figure);
    equipHair(items.hair, figure);
    equipFace(items.face, figure);
    equipGlasses(items.glasses, figure);
    equipTorso(items.torso, figure);
    equipShoes(items.shoes, figure);
}

void EquipperNode::equipWeapon(WeaponId weapon, Skeleton& figure) const {
    // This relies on the order of the enumeration: an id below Pistols leaves the current
    // animation running, much as a negative index leaves a slot alone.
    if (weapon < WeaponId::Pistols)
        return;
    // The pistols use plain "ready", and other weapons append their figure word to it. A weapon
    // added to the game needs an animation of that name in the skeletons that are dressed here.
    figure.setAnimation(0, weapon == WeaponId::Pistols ? "ready" : "ready" + figureWord(weapon),
                        true);
}

void EquipperNode::equipHat(int index, Skeleton& figure) const {
    wear(figure, "hat", hats, index);
}

void EquipperNode::equipHair(int index, Skeleton& figure) const {
    // Hair is put on whatever the hat is; neither call looks at the other's slot.
    wear(figure, "hair", hairs, index);
}

void EquipperNode::equipFace(int index, Skeleton& figure) const {
    wear(figure, "face", faces, index);
}

void EquipperNode::equipGlasses(int index, Skeleton& figure) const {
    wear(figure, "glasses", glasses, index);
}

void EquipperNode::equipTorso(int index, Skeleton& figure) const {
    // One lookup serves both slots, so they change together or, for a negative index, not at all.
    // Going from item 2 to item 3 puts "TORSOclock" in front and empties the back, where the
    // bandolier's other half was.
    if (const TorsoPieces* pieces = findRow(torsos, index)) {
        fillSlot(figure, "torso front", pieces->front);
        fillSlot(figure, "torso back", pieces->back);
    }
}

void EquipperNode::equipShoes(int index, Skeleton& figure) const {
    // The same name is set in both slots, so the skeleton has to offer it for each foot.
    wear(figure, "left foot", shoes, index);
    wear(figure, "right foot", shoes, index);
}

} // namespace quorrin
