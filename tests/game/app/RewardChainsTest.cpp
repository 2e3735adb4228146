/*
 * Loses rounds, answers the reward popups that follow in several ways and checks that the game
 * moves on, that the right number of payments arrives and that sound is not left paused. An Ending
 * pairs one way of answering with what it should pay. The two looping tests start a fresh game per
 * Ending, set whether the host has a video, and hand over the host event that reports their own
 * kind of video as watched. The last test follows a streak reward whose end takes two popups.
 */
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/gameplay/GameScene.h"
#include "tests/game/GameTest.h"

// A round waits for the popups of its rewards, so every way through them must let it go on.
namespace quorrin {
namespace {

// The expected coins are the test's base reward times payments: watched, with 2, gives 200 after
// the reward bar and 100 after a streak day. As play is a plain function pointer, its lambdas
// cannot capture; the game and the video event must come in as arguments.
struct Ending {
    const char* name;
    bool videoReady;
    int payments;
    void (*play)(GameHarness& game, void (*videoWatched)());
};

constexpr Ending declined{"declined", true, 1,
                          [](GameHarness& game, void (*)()) { game.answerNo(); }};

// Saying yes only starts the video. The event then brings a second popup, which has to be waited
// for before it can be accepted.
constexpr Ending watched{"watched", true, 2, [](GameHarness& game, void (*videoWatched)()) {
                             game.answerYes();
                             videoWatched();
                             game.waitForPopup();
                             game.answerYes();
                         }};

// The failure is reported twice on purpose: the repeat must neither pay again nor hold up the
// game.
constexpr Ending failed{"failed", true, 1, [](GameHarness& game, void (*)()) {
                            game.answerYes();
                            host_events::RVfailed();
                            host_events::RVfailed();
                        }};

void loseAndWaitForResults(GameHarness& game) {
    game.startRound();
    game.loseRound();
    game.waitForResults();
}

TEST(RewardChains, TheKillRewardBarGoesOnAfterItsCoins) {
    const Ending accepted{"accepted", false, 1,
                          [](GameHarness& game, void (*)()) { game.answerYes(); }};
    const Ending backTwice{"back twice", true, 1, [](GameHarness& game, void (*)()) {
                               game.pressBack();
                               game.pressBack();
                           }};
    for (const Ending& ending : {accepted, declined, watched, failed, backTwice}) {
        SCOPED_TRACE(ending.name);
        // Whatever the answer, the round must raise st13 from 1 to 2 and bring st14 from 407 down
        // to 7, once only.
        TestGame game({.save = {{"st13", 1}, {"st14", 407}, {"l2", 5}}});
        game.host.videoReady = ending.videoReady;
        game.startRound();
        game.loseRound();
        ASSERT_TRUE(game.waitForPopup().isRewardBarPopup);

        ending.play(game, host_events::watchedVideoExp);
        EXPECT_TRUE(game.waitUntil([&] { return game.round().resultsComplete; }));
        EXPECT_EQ(game.app().coins, 100 * ending.payments);
        EXPECT_EQ(game.store().getInt("st13"), 2);
        EXPECT_EQ(game.store().getInt("st14"), 7);
        EXPECT_FALSE(game.sounds().allPaused);
    }
}

TEST(RewardChains, TheResultsAreLeftAfterAStreakDay) {
    // Without a video there is no popup to answer, so play does nothing and the single payment of
    // 50 must come by itself.
    const Ending noVideo{"no video", false, 1, [](GameHarness&, void (*)()) {}};
    for (const Ending& ending : {noVideo, declined, watched, failed}) {
        SCOPED_TRACE(ending.name);
        TestGame game;
        game.host.videoReady = ending.videoReady;
        loseAndWaitForResults(game);
        game.pressBack();
        game.dismissStreakPanel();

        ending.play(game, host_events::watchedVideoGift);
        EXPECT_TRUE(game.waitUntil([] { return !GameScene::running(); }, 1));
        EXPECT_EQ(game.app().coins, 50 * ending.payments);
        EXPECT_FALSE(game.sounds().allPaused);
    }
}

TEST(RewardChains, TheResultsAreLeftAfterTheLastPopupOfTheFifthDaysGun) {
    TestGame game;
    // Claims days one to four, moving the clock on by 24 hours after each, so that the lost round
    // brings the fifth.
    for (int day = 1; day < 5; ++day) {
        game.app().claimStreak();
        game.app().closeStreakPanel();
        game.skipTime(std::chrono::hours(24));
    }
    loseAndWaitForResults(game);
    game.pressBack();
    game.dismissStreakPanel();

    game.answerYes();
    game.wait(1);
    EXPECT_TRUE(GameScene::running()) << "the gun's item is still to be seen";
    game.answerYes();
    EXPECT_FALSE(GameScene::running());
}

} // namespace
} // namespace quorrin
