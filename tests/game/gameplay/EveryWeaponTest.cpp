/*
 * Plays rounds with each playable weapon, puts on every costume row and kills at every panel, so
 * that the fixture meets the animations and attachments they need. The helpers share one running
 * round: they bring enemies, tap, and let enough time pass for the panels to be free for the next
 * helper. The weapon is the test parameter, and the suite at the end names each run after it. A
 * separate case plays a round with weapon id 99 on a harness of its own.
 */
#include "tests/game/gameplay/RoundTest.h"

#include "game/catalogue/Costumes.h"
#include "game/gameplay/EquipperNode.h"

#include <set>

// What these tests chiefly rely on is the fixture, which fails on any asset, animation, bone, slot,
// attachment or text that is missing.

namespace quorrin {
namespace {

std::vector<WeaponId> playableWeapons() {
    std::vector<WeaponId> ids{WeaponId::GoldenPistols};
    for (const Weapon& weapon : weapons())
        ids.push_back(weapon.id);
    return ids;
}

class EveryWeapon : public RoundTest, public testing::WithParamInterface<WeaponId> {
protected:
    void killAtEveryPanel(bool thieves, double afterSeconds) {
        const int kills = round().kills;
        for (int panel = 0; panel < panelCount; ++panel)
            game.bringEnemy(panel, thieves);
        game.wait(afterSeconds);
        for (int panel = 0; panel < panelCount; ++panel)
            game.tapPanel(panel);
        // A shot thief stays active for 75 frames, 1.25 s at 60 frames a second, so a shorter wait
        // would end while he is still falling.
        game.wait(thieves ? 1.3 : 0.4);
        EXPECT_EQ(round().kills, kills + panelCount);
    }

    void shootAtEveryPair() {
        for (int first = 0; first < panelCount; ++first) {
            for (int second = first + 1; second < panelCount; ++second) {
                game.bringEnemy(first);
                game.bringEnemy(second);
                // The higher panel number is passed first, yet the animation must name the lower
                // one first: for panels 0 and 1 it starts with AB.
                game.tapPanels(second, first);
                EXPECT_THAT(playerAnimation(),
                            testing::StartsWith(panelLetter(first) + panelLetter(second)));
                // A laser victim stays active for 3 frames after the shot, and the next pair may
                // use the same panel. This wait is 6 frames.
                game.wait(0.1);
            }
        }
    }

    void wearEveryItem() {
        engine::Skeleton& figure = *round().player->skeleton;
        for (const CostumeTable& table : costumeTables()) {
            std::set<std::string> looks;
            for (const Costume& costume : table.rows) {
                // A fresh outfit for each row leaves the other slots at their defaults, so a
                // difference in looks comes from this one item.
                EquippedItems outfit{.weapon = GetParam()};
                outfit.*slotOf(table.category) = costume.itemIndex;
                round().player->equipper->equipAll(outfit, figure);
                looks.insert(costumeOf(figure));
            }
            // The set keeps equal looks once, so two alike among ten rows would leave nine.
            EXPECT_EQ(looks.size(), table.rows.size())
                << "two items of " << table.iconPrefix << " look the same";
        }
    }

private:
    static int EquippedItems::*slotOf(ItemBitType category) {
        // The order must follow the values of ItemBitType, because the category serves as the
        // index. A value beyond the table makes at() throw.
        constexpr std::array slots{&EquippedItems::hat,     &EquippedItems::hair,
                                   &EquippedItems::glasses, &EquippedItems::shoes,
                                   &EquippedItems::torso,   &EquippedItems::face};
        return slots.at(static_cast<std::size_t>(category));
    }
};

TEST_P(EveryWeapon, PlaysWithNothingMissing) {
    startQuietRound(GetParam());
    wearEveryItem();

    // Often enough to meet each of the deaths that are drawn at random.
    for (int repeat = 0; repeat < 8; ++repeat) {
        killAtEveryPanel(false, 0.2);
        killAtEveryPanel(false, 0.9);
    }
    if (!round().weapon.singleTarget)
        shootAtEveryPair();
    killAtEveryPanel(true, 0.4);
    // Nobody shoots these thieves. They are gone after about 94 frames, or 1.6 s, and letting them
    // go must not count as a miss.
    for (int panel = 0; panel < panelsPerSide; ++panel)
        game.bringEnemy(panel, true);
    game.wait(2);
    EXPECT_EQ(misses(), 0);
    // With six panels the sweeps alone make 8 * 2 * 6 + 6 = 102 kills, enough even for a
    // single-target weapon, which skips the pairs.
    EXPECT_GT(game.sounds().count(round().weapon.shotSoundWord), 100);

    for (int panel = 0; panel < panelCount; ++panel) {
        startQuietRound(GetParam());
        game.missTimes(3);
        game.bringEnemy(panel);
        game.loseRound();
        // An enemy's laser needs 6 frames to reach the player, and the death animation starts only
        // then.
        game.wait(0.6);
        EXPECT_THAT(playerAnimation(), testing::StartsWith("shot" + panelLetter(panel)));
    }

    game.waitForResults();
    game.tapButton(RoundTag::Share);
    EXPECT_FALSE(game.dataFolder().read("sharePic.png").empty());
}

// Uses a plain GameHarness instead of RoundTest because a missing figure is expected here. It must
// show up as a warning that names stickman.json, which has no weapon's word in it.
TEST(UnknownWeapon, FromAnEditedSaveGivesARoundWithoutFiguresThatStillEnds) {
    GameHarness game;
    game.startRound(WeaponId{99});
    game.playUntil([&] { return game.round().kills >= 3; });
    game.loseRound();
    game.waitForResults();
    game.tapButton(RoundTag::Share);
    EXPECT_EQ(game.store().getInt(SaveKey::lifetimeKills), game.round().kills);
    EXPECT_THAT(game.log().takeWarnings(), testing::Contains(testing::HasSubstr("stickman.json")));
}

// The figure word becomes part of the test's name, so it must differ between weapons and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Round, EveryWeapon, testing::ValuesIn(playableWeapons()),
                         [](const auto& test) { return figureWord(test.param); });

} // namespace
} // namespace quorrin
