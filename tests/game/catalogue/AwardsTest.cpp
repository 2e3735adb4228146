/*
 * Checks which hidden costumes the achievements give away, and what is announced, stored and
 * reported to the host when they do. The tests call the achievement manager directly with a weapon
 * and score, a tier or a battle royale place, without playing a round. They then empty the stack
 * of popups, whose icons tell which items were given. Ownership lives in bit fields of the store,
 * so an item given once is not announced again until its bit is cleared.
 */
#include "engine/scene/Sprite.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"
#include "game/catalogue/Costumes.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using enum WeaponId;
using Tier = AchievementManager::Tier;
using Achievement = AchievementManager::Achievement;
using testing::ElementsAre;
using testing::IsEmpty;

class Awards : public GameTest {
protected:
    static AchievementManager& awards() { return AchievementManager::getInstance(); }

    /// Takes every popup away, and returns the icons that they showed.
    std::vector<std::string> takeAnnouncements() {
        // The icon's name is read before the popup is closed, and closing it is what lets the loop
        // reach the next one. The icons come topmost first.
        std::vector<std::string> icons;
        while (ZalvoPopup2* popup = app().getTopPopup()) {
            icons.emplace_back(popup->itemIcon->getFrameName());
            app().popupClosed(popup);
        }
        return icons;
    }

    std::vector<std::string> endRound(WeaponId weapon, int score) {
        // The round is counted before the check, as the two-in-a-row award depends on this
        // counter. Forgetting earlier calls leaves only this round's reports to look at.
        ++app().consecutiveGames;
        game.host.forgetCalls();
        awards().checkAchievementsForGameover(weapon, score);
        return takeAnnouncements();
    }

    static std::string report(WeaponId weapon, Achievement which) {
        // Builds the argument list as the scripted host records it for updateAchievement.
        return std::string(AchievementManager::getAchievementID(weapon, which)) + ", 100";
    }
};

TEST_F(Awards, EveryAwardIsAHiddenRowOfItsOwn) {
    std::vector<std::string> icons;
    // Each tier is tried with every weapon. The counts add up to 68, and the three hats for first
    // place below make 71.
    for (const auto& [tier, count] : {std::pair{Tier::HighScore, 22U},
                                      {Tier::TwoInARow, 25U},
                                      {Tier::Bought, 21U},
                                      {Tier::Unlocked, 0U}}) {
        for (const Weapon& weapon : weapons())
            awards().checkFreeItem(weapon.id, tier);
        const auto given = takeAnnouncements();
        EXPECT_EQ(given.size(), count);
        icons.insert(icons.end(), given.begin(), given.end());
    }
    awards().checkBRResult(1);
    std::ranges::copy(takeAnnouncements(), std::back_inserter(icons));

    // The same set seen from the other side: the hidden rows that are now owned must match the
    // icons one for one, so no two awards can share a row and none can give a row that was for
    // sale.
    std::vector<std::string> hiddenAndOwned;
    for (const CostumeTable& table : costumeTables()) {
        for (const Costume& row : table.rows) {
            if (row.availability == Costume::Availability::Hidden &&
                app().owns(table.bitType(row), row.bitMask()))
                hiddenAndOwned.push_back(table.iconPath(row));
        }
    }
    EXPECT_EQ(icons.size(), 71U);
    EXPECT_THAT(hiddenAndOwned, testing::UnorderedElementsAreArray(icons));
}

TEST_F(Awards, AFreeItemIsAnnouncedOwnedAndNew) {
    awards().checkFreeItem(Handcannons, Tier::HighScore);
    EXPECT_TRUE(game.showsText(text("ACHIEVEMENT_ITEM")));
    EXPECT_TRUE(game.showsText(formatText(text("SCORED_1500"), text("HANDCANNONS"))));
    EXPECT_TRUE(game.showsText(text("TORSO_METEORSHOULDERS")));
    EXPECT_EQ(game.sounds().count("itemPopup"), 1);
    // Bit 13 is set in both fields, one for owning the item and one for its being new.
    EXPECT_EQ(game.store().getInt("o12"), 1 << 13);
    EXPECT_EQ(game.store().getInt("n12"), 1 << 13);
}

TEST_F(Awards, RoundsReportAchievementsEveryTimeAndGiveItemsOnce) {
    const std::string highScore = report(Lazorz, Achievement::HighScore);
    const std::string inARow = report(Lazorz, Achievement::TwoInARow);
    // One point short of 1500, and only the first round in a row, so neither achievement is due.
    EXPECT_THAT(endRound(Lazorz, 1499), IsEmpty());
    EXPECT_THAT(game.host.calls("updateAchievement"), IsEmpty());

    EXPECT_THAT(endRound(Lazorz, 1500),
                ElementsAre("torso/ICONTORSOchestplate.png", "hats/ICONHATrobotAntenae.png",
                            "glasses/ICONGLASSESlazorz.png"));
    // The three items are owned by now, so nothing is announced, but both achievements go to the
    // host again.
    EXPECT_THAT(endRound(Lazorz, 1500), IsEmpty());
    EXPECT_THAT(game.host.calls("updateAchievement"), ElementsAre(highScore, inARow));
}

TEST_F(Awards, WeaponsWithoutAchievementsReportABlank) {
    // endRound counts one more, so the very first round below is already the second in a row.
    app().consecutiveGames = 1;
    EXPECT_THAT(endRound(ShotgunHalloween, 1500), ElementsAre("face/ICONFACEpumpkinMask.png"));
    EXPECT_THAT(game.host.calls("updateAchievement"), ElementsAre(" , 100", " , 100"));
    EXPECT_THAT(endRound(GoldenPistols, 1500), IsEmpty());
    EXPECT_THAT(game.host.calls("updateAchievement"), ElementsAre(" , 100", " , 100"));
}

TEST_F(Awards, BetterPlacesAlsoEarnTheLesserHats) {
    const std::string crown = "hats/ICONHATBRcrown.png";
    const std::string headband = "hats/ICONHATBRheadband.png";
    const std::string cap = "hats/ICONHATBRcap.png";
    // The limits are 50, 20 and 1, each tried on its edge, with 51 and 21 just outside. A better
    // place keeps the hats of the lesser ones: first place gives all three.
    const std::pair<int, std::vector<std::string>> cases[]{{51, {}},
                                                           {50, {cap}},
                                                           {21, {cap}},
                                                           {20, {headband, cap}},
                                                           {2, {headband, cap}},
                                                           {1, {crown, headband, cap}}};
    for (const auto& [place, hats] : cases) {
        // Takes the hats away again; those still owned from the case before would not be
        // announced.
        game.store().setInt("o8", 0);
        awards().checkBRResult(place);
        EXPECT_EQ(takeAnnouncements(), hats) << place;
    }
    // Left by the last case, first place: bits 11, 10 and 9, one for each hat.
    EXPECT_EQ(game.store().getInt("o8"), 2048 + 1024 + 512);
    awards().checkBRResult(1);
    EXPECT_THAT(takeAnnouncements(), IsEmpty());
}

TEST_F(Awards, APlaceOutsideTheFieldWinsNothingAndIsLogged) {
    // Places run from 1 to 99, so 0 and 100 are the nearest wrong ones on either side.
    for (const int place : {0, -1, 100}) {
        awards().checkBRResult(place);
        EXPECT_THAT(takeAnnouncements(), IsEmpty()) << place;
        EXPECT_THAT(game.takeProblems(), ElementsAre(testing::HasSubstr(std::to_string(place))));
    }
    EXPECT_EQ(game.store().getInt("o8"), 0);
}

} // namespace
} // namespace quorrin
