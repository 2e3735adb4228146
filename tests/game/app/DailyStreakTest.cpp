/*
 * Drives the daily streak by moving a scripted clock, checking whether a day is due, claiming it
 * and comparing the coins. The fixture's helpers build on each other: `claimEvery` skips time and
 * claims through the two smaller ones, so a test reaches a later day of the cycle in one line.
 * Progress stays in the game and its store, so the calls within a test add up. Some tests also
 * write the store, pass in internet times or take the panel away early.
 */
#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/Layout.h"
#include "game/app/StreakPanel.h"
#include "game/app/UpCalls.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "tests/game/GameTest.h"

#include <bit>

namespace quorrin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::int64_t internetClaimTime = 1'700'000'000;

class DailyStreak : public GameTest {
protected:
    bool isDueAfter(std::chrono::seconds time) {
        game.skipTime(time);
        app().checkDailyStreak();
        return app().hasDailyStreak();
    }

    /// Claims a day and closes its panel at once. Returns the coins that it paid.
    int claim() {
        const int before = app().coins;
        app().claimStreak();
        app().closeStreakPanel();
        return app().coins - before;
    }

    // Skips the time before each claim, the first included. A day that is not due gives -1,
    // because 0 is what a day that ends in a gun pays.
    std::vector<int> claimEvery(std::chrono::seconds time, int days) {
        std::vector<int> paid(days);
        for (int& coins : paid)
            coins = isDueAfter(time) ? claim() : -1;
        return paid;
    }

    const StreakPanel& panel() { return static_cast<StreakPanel&>(*app().openPanel.get()); }
};

TEST_F(DailyStreak, TheFirstDayIsDueAtOnceAndTheNextAfterTwentyHours) {
    EXPECT_TRUE(isDueAfter(0s));
    EXPECT_EQ(app().streakSecondsLeft, -1);
    EXPECT_EQ(game.host.count("checkInternetTime"), 0);

    claim();
    EXPECT_EQ(game.host.count("saveInternetTime"), 1);
    EXPECT_FALSE(isDueAfter(20h - 1s));
    EXPECT_EQ(app().streakSecondsLeft, 1);
    EXPECT_EQ(game.host.count("checkInternetTime"), 1);
    EXPECT_TRUE(isDueAfter(1s));
}

TEST_F(DailyStreak, FiveDaysEndInAGunWithItsItemAndBeginAgain) {
    EXPECT_THAT(claimEvery(20h, 5), ElementsAre(50, 75, 100, 125, 0));
    const int guns = app().getEquipmentInt(ItemBitType::Weapon);
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(guns)));
    EXPECT_EQ(app().getNewItemsForCategory(ItemBitType::Weapon), guns);
    EXPECT_TRUE(game.showsText(text("STREAK_PLAYED_5")));
    game.answerYes();
    EXPECT_TRUE(game.showsText(text("BONUS_ITEM")));
    // The mark on a new gun does not count as clothing, so this one comes from the bonus item.
    EXPECT_TRUE(app().areThereNewClothingItems());
    game.answerYes();

    EXPECT_THAT(claimEvery(20h, 1), ElementsAre(50));
}

TEST_F(DailyStreak, EveryGunCanBeWonAndThenTheFifthDayPaysCoins) {
    int guns = 0;
    for (; app().hasGunsLeftToUnlock() && guns < weaponCount; ++guns)
        app().awardNewRandomGun();
    EXPECT_EQ(guns, 21);
    // Bits 0 to 20 are all set, so the 21 awards gave 21 different guns.
    EXPECT_EQ(app().getEquipmentInt(ItemBitType::Weapon), (1 << 21) - 1);
    EXPECT_THAT(claimEvery(20h, 5), ElementsAre(50, 75, 100, 125, 150));
}

TEST_F(DailyStreak, AMissedDayStartsTheCycleAgain) {
    // A gap of 44 hours still keeps the streak. One second more pays 50, where the fourth day
    // would have paid 125.
    EXPECT_THAT(claimEvery(44h, 3), ElementsAre(50, 75, 100));
    EXPECT_THAT(claimEvery(44h + 1s, 1), ElementsAre(50));
    // This count is written directly to the store. The second day would pay 75, yet the cycle
    // begins again at 50.
    game.store().setInt("st12", 4);
    EXPECT_THAT(claimEvery(20h, 1), ElementsAre(50)) << "an edited count is no count";
}

TEST_F(DailyStreak, ItGoesOnAcrossAReboot) {
    claimEvery(24h, 2);
    // The clock is set before the restart, so the game launches with a stored claim time that lies
    // ahead of it. Only the 10 seconds on the new clock count towards the 72000 of the wait, but
    // the streak itself is kept and its third day pays 100.
    game.backend().setClock(10s);
    game.restart();
    EXPECT_FALSE(isDueAfter(0s));
    EXPECT_EQ(app().streakSecondsLeft, 72000 - 10);
    EXPECT_THAT(claimEvery(20h - 10s, 1), ElementsAre(100));
}

TEST_F(DailyStreak, InternetTimeCanMakeADayDueButNotTakeItBack) {
    const auto claimOnline = [&] {
        const int paid = claim();
        // A claim drops the internet time stored before it, so this has to come after `claim()`.
        game.store().setString("st15", std::to_string(internetClaimTime));
        return paid;
    };
    claimOnline();
    app().compareInternetTime(0);
    app().compareInternetTime(std::numeric_limits<std::int64_t>::min());
    app().compareInternetTime(internetClaimTime + 71'999);
    EXPECT_FALSE(app().hasDailyStreak());
    EXPECT_EQ(app().streakSecondsLeft, 1);

    // 158'400 seconds are exactly 44 hours, so the day becomes due with the streak intact, though
    // the test has not moved the game's own clock. The earlier time that follows does not withdraw
    // it.
    app().compareInternetTime(internetClaimTime + 158'400);
    app().compareInternetTime(internetClaimTime + 1);
    EXPECT_TRUE(isDueAfter(0s));
    EXPECT_EQ(claimOnline(), 75);

    app().compareInternetTime(internetClaimTime + 158'401);
    EXPECT_EQ(claimOnline(), 50);
}

TEST_F(DailyStreak, AClaimWhoseInternetTimeNeverComesForgetsTheLastOne) {
    claim();
    game.store().setString("st15", std::to_string(internetClaimTime));
    claimEvery(30h, 1);

    // Counted from the stored time, 50 hours would make a day due and break the streak. The second
    // claim dropped that time, so nothing is due and the third day later pays 100.
    app().compareInternetTime(internetClaimTime + std::chrono::seconds(50h).count());
    EXPECT_FALSE(app().hasDailyStreak());
    EXPECT_THAT(claimEvery(20h, 1), ElementsAre(100));
}

TEST_F(DailyStreak, ThePanelStampsTodayInAndThenOffersItsButton) {
    claimEvery(20h, 2);
    app().claimStreak();
    game.sounds().clear();
    EXPECT_TRUE(game.showsText(text("DAILY_WEAPON")));
    EXPECT_EQ(game.countSprites("DAILYtick.png"), 2);

    game.wait(1.1);
    EXPECT_EQ(game.countSprites("DAILYtick.png"), 3);
    EXPECT_EQ(game.sounds().count("coinsAwarded"), 1);
    game.tapOn(*panel().closeButton);
    game.wait(0.5);
    EXPECT_TRUE(app().isShowingPopup()) << "the button is not there yet";

    game.dismissStreakPanel();
    EXPECT_FALSE(app().isShowingPopup());
}

TEST(StreakPanelCoins, AreSizedByTheirAmountsInBothKindsOfText) {
    for (const char* language : {"en", "ja"}) {
        TestGame game({.language = language});
        game.app().claimStreak();
        std::vector<const DoubleLabel2*> amounts;
        for (const DoubleLabel2* label : game.visibleNodes<DoubleLabel2>()) {
            const std::string shown = label->getString();
            if (!shown.empty() && std::ranges::all_of(shown, ::isdigit))
                amounts.push_back(label);
        }
        std::vector<const engine::Sprite*> coins;
        for (const engine::Sprite* sprite : game.visibleNodes<engine::Sprite>()) {
            if (sprite->getFrameName() == "coin2.png")
                coins.push_back(sprite);
        }
        ASSERT_EQ(coins.size(), 4u) << "the fifth day is a gun";
        ASSERT_EQ(amounts.size(), coins.size());
        for (std::size_t i = 0; i < coins.size(); ++i) {
            const DoubleLabel2& amount = *amounts[i];
            // This height is unscaled. For a line of 40 at a scale of 0.5, the coin is 1.2 * 40 =
            // 48 high with TrueType and 1.5 * 40 * 0.5 = 30 without.
            const float line = amount.getContentSize().height;
            // A TrueType amount sizes its coin by its line as it is, before the label's scale.
            const float wanted = amount.isTTF() ? 1.2f * line : 1.5f * line * amount.getScaleY();
            EXPECT_NEAR(heightOf(*coins[i]), wanted, 0.01f)
                << language << " " << amount.getString();
        }
    }
}

TEST_F(DailyStreak, AVideoDoublesTheDay) {
    game.host.videoReady = true;
    app().claimStreak();
    game.pressBack();
    EXPECT_FALSE(app().openPanel);
    EXPECT_TRUE(game.showsText(text("STREAK_DOUBLE")));
    game.answerYes();
    EXPECT_EQ(game.host.count("showRVStreak"), 1);

    // The test itself reports that the video was watched, through the same call as for a free
    // gift. It pays the day's 50 again.
    app().watchedGiftRV();
    EXPECT_EQ(app().coins, 100);
    EXPECT_TRUE(game.showsText(text("STREAK_DOUBLED")));
}

TEST_F(DailyStreak, ThePanelGoesWithItsScene) {
    game.host.videoReady = true;
    app().claimStreak();
    game.engine().replaceScene(upcall::createFrontEndScene());
    game.step();
    EXPECT_FALSE(app().isShowingPopup());
    app().closeTopPopup();
    EXPECT_FALSE(app().isShowingPopup());
}

TEST_F(DailyStreak, WhatTheClaimPromisedIsPaidOnceWhateverTakesThePanelAway) {
    // Takes the panel away by a host event instead of `closeStreakPanel`. A failed ASSERT in here
    // leaves the lambda, not the test.
    const auto claimAndLeave = [&] {
        ASSERT_TRUE(isDueAfter(20h));
        app().claimStreak();
        host_events::beginMultiScene();
        game.step(2);
        ASSERT_FALSE(app().openPanel);
    };
    EXPECT_THAT(claimEvery(20h, 4), ElementsAre(50, 75, 100, 125));
    claimAndLeave();
    const int guns = app().getEquipmentInt(ItemBitType::Weapon);
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(guns)));
    EXPECT_EQ(app().getNewItemsForCategory(ItemBitType::Weapon), guns);
    EXPECT_TRUE(game.showsText(text("STREAK_PLAYED_5")));
    game.answerYes();

    claimAndLeave();
    game.step();
    // The first four days make 350. The gun's day adds no coins, and the day after it pays 50 once
    // and brings no second gun.
    EXPECT_EQ(app().coins, 350 + 50);
    EXPECT_EQ(app().getEquipmentInt(ItemBitType::Weapon), guns);
}

} // namespace
} // namespace quorrin
