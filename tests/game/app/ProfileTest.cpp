/*
 * Checks what a profile holds after an install, a change, a restart or an upgrade from an older
 * save. Most tests act through the app and then read the store by its literal keys, so a renamed
 * or swapped key fails here even if saving and loading still agree with each other. `game.restart`
 * takes values to put in the save before the game loads it again, which is how old, edited and
 * out-of-range profiles are made.
 */
#include "game/bridge/Configuration.h"
#include "tests/game/GameTest.h"

// Keys are spelt out here, as they are what saved profiles hold.
namespace quorrin {
namespace {

using enum ItemBitType;
using testing::ElementsAre;
using Profile = GameTest;

TEST_F(Profile, AFreshInstallWritesItsDefaultsAndBacksThemUp) {
    EXPECT_EQ(game.store().getInt("v1"), 400);
    EXPECT_EQ(game.store().getInt("v2"), 33);
    EXPECT_EQ(game.store().getInt("SE"), 7439);
    EXPECT_TRUE(game.store().getBool("sfx") && game.store().getBool("music"));
    // The default of -1 tells the two apart: `s10` was written as 0, while `s11` was not written.
    EXPECT_EQ(game.store().getInt("s10", -1), 0);
    EXPECT_EQ(game.store().getInt("s11", -1), -1);
    EXPECT_EQ(app().coins, 0);
    EXPECT_EQ(app().outfit, EquippedItems{});
    EXPECT_FALSE(app().hasClaimedFB() || app().hasClaimedTW());
    EXPECT_EQ(game.host.count("requestBackup"), 1);
}

TEST_F(Profile, AFreshInstallHoldsWhatTheSchemaSaysAResetWrites) {
    constexpr int unwritten = -12345;
    constexpr std::string_view unwrittenText = "unwritten";
    for (const SaveKey::Field& field : SaveKey::schema()) {
        // A `first` of 0 means a key without a number. Otherwise the number is appended, so that
        // `s` and 10 give `s10`.
        for (int number = field.first; number <= field.last; ++number) {
            const std::string key =
                std::string(field.key) + (field.first ? std::to_string(number) : "");
            using enum SaveKey::Type;
            if (field.type == Text) {
                const std::string_view expected =
                    field.reset ? std::get<std::string_view>(*field.reset) : unwrittenText;
                EXPECT_EQ(game.store().getString(key, unwrittenText), expected) << key;
            } else if (field.type == Bool) {
                // A Bool has no spare value to mark it as unwritten, so a missing one and a stored
                // false look the same here.
                const bool expected = field.reset && std::get<bool>(*field.reset);
                EXPECT_EQ(game.store().getBool(key), expected) << key;
            } else {
                const int expected = field.reset ? std::get<int>(*field.reset) : unwritten;
                EXPECT_EQ(game.store().getInt(key, unwritten), expected) << key;
            }
        }
    }
}

TEST(SaveSchema, NamesEveryKeyThatTheProfileBuildsFromANumber) {
    const std::vector<std::string> keys = SaveKey::allKeys();
    std::vector<std::string> built(SaveKey::onlinePlaces.begin(), SaveKey::onlinePlaces.end());
    for (const ItemBitType type : allBitTypes) {
        for (const std::string& key :
             {SaveKey::owned(type), SaveKey::newItems(type), SaveKey::equipped(type)})
            built.push_back(key);
    }
    // The name is qualified because `using enum` also brings in an enumerator called `Weapon`,
    // which would hide the type.
    for (const quorrin::Weapon& weapon : weapons())
        built.push_back(SaveKey::bestScore(weapon.id));
    for (const std::string& key : built) {
        // A count of 2 would mean that two fields share a key and overwrite each other.
        EXPECT_EQ(std::ranges::count(keys, key), 1) << key;
        EXPECT_NE(SaveKey::fieldOf(key), nullptr) << key;
    }
    EXPECT_EQ(SaveKey::fieldOf("o15"), nullptr);
    EXPECT_EQ(SaveKey::fieldOf("s"), nullptr);
}

TEST(ProfileBackup, OnlyTheGoogleEditionAsksForIt) {
    TestGame game({.edition = ScriptedHost::Edition::Publisher});
    game.app().addToCoins(5);
    EXPECT_EQ(game.host.count("requestBackup"), 0);
}

TEST_F(Profile, EveryChangeIsThereAfterARestart) {
    // The values all differ, so two slots that were swapped in saving would show.
    const EquippedItems outfit{1, 2, 3, 4, 5, 6, WeaponId::GoldenPistols};
    app().outfit = outfit;
    app().saveOutfit();
    app().addToCoins(120);
    app().claimTW();
    app().addOwnedItem(Hair2, 4);
    app().addNewItem(Hair2, 4);
    app().setNewBest(SaveKey::bestScore(WeaponId::JungleAK), 900);
    app().addToLifetimeMulti(3);
    app().setNextVote();

    game.restart();
    EXPECT_EQ(app().outfit, outfit);
    EXPECT_EQ(app().coins, 145);
    EXPECT_TRUE(app().hasClaimedTW());
    EXPECT_FALSE(app().hasClaimedFB());
    EXPECT_EQ(app().getNewItemsForCategory(Hair2), 4);
    EXPECT_EQ(app().getLifetimeMulti(3), 1);
    // Numbers in keys do not follow the order in the code: the outfit's first slot is `e4` and its
    // fifth is `e1`. The multi of 3 lands in `l11`, as `l8` belongs to 0. The 145 coins are the
    // 120 added and 25 from `claimTW`, and both count towards the lifetime total in `l6`.
    const std::map<std::string, int> stored{
        {"e4", 1},   {"e3", 2},   {"e2", 3},  {"e6", 4},  {"e1", 5},    {"e5", 6},  {"e7", 7330},
        {"c1", 145}, {"l6", 145}, {"o13", 4}, {"n13", 4}, {"s25", 900}, {"l11", 1}, {"v2", 34}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(game.store().getInt(key), value) << key;
}

TEST_F(Profile, EachCodeHasItsOwnKeys) {
    // The key's number for each code, by the code's index. At index 8 it is 13, so `o13` and `n13`
    // must hold 1 << 8 = 256. As each code sets a different bit, a key shared by two codes would
    // hold a wrong value.
    const std::array numbers{1, 6, 3, 4, 5, 2, 7, 8, 13, 10, 11, 12, 9, 14};
    for (const ItemBitType type : allBitTypes) {
        const int bit = 1 << indexOf(type);
        app().addOwnedItem(type, bit);
        app().addNewItem(type, bit);
        EXPECT_EQ(game.store().getInt('o' + std::to_string(numbers[indexOf(type)])), bit);
        EXPECT_EQ(game.store().getInt('n' + std::to_string(numbers[indexOf(type)])), bit);
    }
}

TEST_F(Profile, AnOldProfileLosesOnlyItsClothingMarks) {
    // Version 380 is brought up to 400. That clears the marks in `n1` and `n8` but keeps the
    // weapon's mark in `n7`, the owned hats and the coins.
    game.restart({{"v1", 380}, {"n1", 3}, {"n8", 1}, {"n7", 2}, {"o1", 3}, {"c1", 70}});
    EXPECT_EQ(game.store().getInt("v1"), 400);
    EXPECT_FALSE(app().areThereNewClothingItems());
    EXPECT_EQ(game.store().getInt("n1") + game.store().getInt("n8"), 0);
    EXPECT_EQ(app().getNewItemsForCategory(Weapon), 2);
    EXPECT_EQ(app().getEquipmentInt(Hats), 3);
    EXPECT_EQ(app().coins, 70);

    game.restart({{"n8", 1}});
    EXPECT_TRUE(app().areThereNewClothingItems()) << "a current profile is left alone";
}

TEST_F(Profile, WithoutAVersionItIsResetButForTheLaterScores) {
    // `s11` survives because a reset does not write it, as on a fresh install, while `s1` goes
    // back to 0.
    game.restart({{"v1", 0}, {"c1", 70}, {"o9", 1}, {"e1", 4}, {"s1", 50}, {"s11", 60}});
    EXPECT_EQ(app().coins, 0);
    EXPECT_EQ(app().getEquipmentInt(Face2), 0);
    EXPECT_EQ(app().outfit.hat, 0);
    EXPECT_EQ(game.store().getInt("s1"), 0);
    EXPECT_EQ(game.store().getInt("s11"), 60);
}

TEST_F(Profile, AnUnknownWeaponLoadsAsThePistols) {
    // 25 is just past the last ordinary id, and 7331 just past the 7330 of `GoldenPistols`.
    for (const int id : {25, -1, -10, 7331}) {
        game.restart({{"e7", id}});
        EXPECT_EQ(app().outfit.weapon, WeaponId::Pistols) << id;
    }
    game.restart({{"e7", 24}});
    EXPECT_EQ(app().getModeName(NameForm::LowerFirst), "jungleAK");
}

TEST_F(Profile, SpendingLeavesTheLifetimeCoinsAndAFullPurseDoesNotWrap) {
    app().addToCoins(100);
    app().addToCoins(-150);
    EXPECT_EQ(app().coins, -50);
    EXPECT_EQ(game.store().getInt("l6"), 100);

    game.restart({{"c1", std::numeric_limits<int>::max()}});
    app().addToCoins(25);
    EXPECT_EQ(app().coins, std::numeric_limits<int>::max());
}

TEST_F(Profile, BitsAreSetAndClearedNeverAdded) {
    // The repeated 2 changes nothing: the bits combine to 3, where adding would give 5.
    for (const int bit : {2, 2, 1}) {
        EXPECT_TRUE(app().addOwnedItem(Hats2, bit));
        app().addNewItem(Hats2, bit);
    }
    app().removeNewItem(Hats2, 1);
    // Clearing a bit that is already clear leaves 2, where subtracting again would give 1.
    app().removeNewItem(Hats2, 1);
    EXPECT_EQ(app().getEquipmentInt(Hats2), 3);
    EXPECT_EQ(app().getNewItemsForCategory(Hats2), 2);

    app().clearAllNewItemsForCategory(Hats2);
    EXPECT_TRUE(app().areThereNewItemsInCategory(Hats2)) << "not a category's code";
    app().clearAllNewItemsForCategory(Hats);
    EXPECT_FALSE(app().areThereNewItemsInCategory(Hats2));
}

TEST_F(Profile, InvalidCodesNameNothing) {
    // These lie just outside the fourteen codes at either end. The calls must also log no warning,
    // as `TestGame` checks the log when it is destroyed.
    for (const auto type : {ItemBitType{14}, ItemBitType{-1}}) {
        EXPECT_FALSE(app().addOwnedItem(type, 2));
        app().addNewItem(type, 2);
        app().clearAllNewItemsForCategory(type);
        app().populateStoreWithBittype(type);
        EXPECT_EQ(app().getEquipmentInt(type), 0);
        EXPECT_EQ(app().getNewItemsForCategory(type), 0);
        EXPECT_EQ(app().getEquippedItem(type), 0);
        EXPECT_EQ(GameApp::getItemTypeName(type), "");
    }
    EXPECT_FALSE(app().areThereNewClothingItems());
}

TEST_F(Profile, AClothingPurchaseReportsEveryMilestoneReached) {
    const auto report = [](int milestone) {
        return std::string(configuration::clothingAchievementId(milestone)) + ", 100";
    };
    // The fourth purchase reports milestone 1 and the fifth reports 1 again together with 5, so a
    // milestone already reached is sent each time.
    game.restart({{"c4", 3}});
    app().addToPurchasedClothingItems();
    app().addToPurchasedClothingItems();
    EXPECT_THAT(game.host.calls("updateAchievement"), ElementsAre(report(1), report(1), report(5)));
}

TEST_F(Profile, ImplausibleValuesReadAsTheSafeOnes) {
    // 99999 is the highest count accepted, and one more reads as 0. A 0 in `of1` reads as claimed,
    // which a fresh install does not.
    game.restart({{"l8", 100000}, {"l9", 99999}, {"of1", 0}});
    EXPECT_EQ(app().getLifetimeMulti(0), 0);
    EXPECT_EQ(app().getLifetimeMulti(1), 99999);
    EXPECT_TRUE(app().hasClaimedFB());
}

} // namespace
} // namespace quorrin
