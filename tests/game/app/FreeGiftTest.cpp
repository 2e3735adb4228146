/*
 * Checks when a free gift is ready, what it pays and which popups follow it. The fixture launches
 * the game from a save in which a gift is already waiting, and most tests claim it and then move
 * the clock, restart the game or edit the store. The tests with a video go from the claim to the
 * popup's answer and then report the video's outcome themselves, as the host would.
 */
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;

class FreeGift : public GameTest {
protected:
    // These two values make the first gift ready at launch. With `l3` at 0 it would not be.
    FreeGift() : GameTest({.save = {{"l2", 2}, {"l3", 1}}}) {}

    /// Returns the coins that it paid.
    int claim() {
        const int before = app().coins;
        app().claimFreeGift();
        return app().coins - before;
    }
};

TEST_F(FreeGift, TheFirstComesWithTheThirdRound) {
    EXPECT_TRUE(app().hasFreeGift());
    game.restart({{"l3", 0}});
    EXPECT_FALSE(app().hasFreeGift());
    EXPECT_EQ(app().freeGiftSecondsLeft, -1);
}

TEST_F(FreeGift, EachClaimWaitsLongerUpToEightHours) {
    // The longest wait is listed twice to show that it no longer grows. Each wait is tested one
    // second before its end and at its end.
    for (const std::chrono::seconds wait :
         {3min, 6min, 30min, 60min, 120min, 240min, 480min, 480min}) {
        SCOPED_TRACE(wait.count());
        EXPECT_THAT(claim(), AnyOf(40, 45, 50, 55, 60));
        game.skipTime(wait - 1s);
        EXPECT_FALSE(app().hasFreeGift());
        EXPECT_EQ(app().freeGiftSecondsLeft, 1);
        game.skipTime(1s);
        EXPECT_TRUE(app().hasFreeGift());
    }
}

TEST_F(FreeGift, AfterARebootOnlyTheTimeSinceThenCounts) {
    claim();
    // Of the first wait of 180 seconds, only the 10 on the new clock have passed, which leaves
    // 170.
    game.backend().setClock(10s);
    game.restart();
    EXPECT_FALSE(app().hasFreeGift());
    EXPECT_EQ(app().freeGiftSecondsLeft, 170);
}

TEST_F(FreeGift, AnEditedWaitBecomesTheLongest) {
    claim();
    // Even 180, the length of a genuine first wait, is not believed when it is written directly.
    // It reads as 28800 seconds, the full eight hours, and the next claim keeps it there.
    game.restart({{"st8", 180}});
    EXPECT_EQ(app().getWaitTimeFreeGift(), 28800);
    claim();
    EXPECT_EQ(app().getWaitTimeFreeGift(), 28800);
}

TEST_F(FreeGift, AStoredTimeThatIsNoNumberMeansNever) {
    claim();
    for (const std::string time : {"n", "", "12x", "99999999999999999999"}) {
        game.store().setString("st7", time);
        EXPECT_TRUE(app().hasFreeGift()) << time;
        EXPECT_EQ(app().freeGiftSecondsLeft, -1) << time;
    }
    // Unlike the texts above, this is a valid 64-bit number, the lowest. The time passed since
    // then would overflow, and the gift still has to be ready.
    game.store().setString("st7", "-9223372036854775808");
    EXPECT_TRUE(app().hasFreeGift());
}

TEST_F(FreeGift, SmallGiftsPayLess) {
    game.store().setBool("st10", true);
    EXPECT_THAT(claim(), AnyOf(5, 10));
}

TEST_F(FreeGift, TheTimeLeftIsRoundedUp) {
    const std::string minutes = text("MIN_ABBREV");
    const std::string hours = text("HOUR_ABBREV");
    // Anything under a minute, -1 included, shows the fixed "1M". From 60 on, a started unit
    // counts as a whole one: 61 seconds give 2 minutes, and 3601 give 2 hours.
    const std::pair<int, std::string> cases[]{{-1, "1M"},
                                              {59, "1M"},
                                              {60, '1' + minutes},
                                              {61, '2' + minutes},
                                              {3599, "60" + minutes},
                                              {3600, '1' + hours},
                                              {3601, '2' + hours}};
    for (const auto& [seconds, label] : cases) {
        app().freeGiftSecondsLeft = seconds;
        EXPECT_EQ(app().getFreeGiftTimeString(), label) << seconds;
    }
}

TEST_F(FreeGift, OnlyTheFirstLeadsToTheQuestionAboutAlerts) {
    claim();
    EXPECT_EQ(game.popup().buttonConfig, ButtonConfig::Reward);
    EXPECT_EQ(app().pendingRewardCoins, 0);
    game.answerYes();
    EXPECT_TRUE(game.showsText(text("SET_ALERT_TITLE")));
    game.answerYes();
    EXPECT_TRUE(game.store().getBool("alerts"));

    claim();
    game.answerYes();
    EXPECT_FALSE(app().isShowingPopup());
}

TEST_F(FreeGift, AVideoDoublesItOnce) {
    game.host.videoReady = true;
    const int gift = claim();
    game.answerYes();
    EXPECT_EQ(game.host.count("showRVGift"), 1);
    EXPECT_TRUE(game.sounds().allPaused);

    app().watchedGiftRV();
    EXPECT_FALSE(game.sounds().allPaused);
    EXPECT_EQ(app().coins, 2 * gift);
    EXPECT_EQ(app().roundsSinceVideo, 1);
    EXPECT_TRUE(game.showsText(text("FREE_GIFT_DOUBLED")));
    game.answerYes();
    EXPECT_TRUE(game.showsText(text("SET_ALERT_TITLE")));

    // The first call has used up the pending reward, so a repeated one adds nothing.
    app().watchedGiftRV();
    EXPECT_EQ(app().coins, 2 * gift);
}

TEST_F(FreeGift, AVideoThatIsDeclinedOrFailsPaysNoMore) {
    game.host.videoReady = true;
    int paid = claim();
    game.answerNo();
    EXPECT_TRUE(game.showsText(text("SET_ALERT_TITLE")));
    game.answerNo();

    paid += claim();
    game.answerYes();
    // A failed video has to resume the sound and drop the pending coins, while the gift itself
    // stays paid.
    host_events::RVfailed();
    game.step();
    EXPECT_FALSE(game.sounds().allPaused);
    EXPECT_EQ(app().coins, paid);
    EXPECT_EQ(app().pendingRewardCoins, 0);
}

} // namespace
} // namespace quorrin
