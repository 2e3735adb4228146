/*
 * Calls the events that a host may send and checks which take effect at once and which wait for
 * the game's next frame. Values such as the event number and the internet time are stored
 * immediately, while work on the game itself is queued and needs both a step and an engine that is
 * not paused. The last test sends the events from several threads while the game runs and
 * restarts, and relies on the same split.
 */
#include "game/bridge/HostEvents.h"

#include "game/bridge/CrossPlat.h"
#include "tests/game/GameTest.h"

#include <atomic>
#include <thread>

namespace quorrin {
namespace {

using namespace host_events;
using namespace std::chrono_literals;
using testing::Contains;

using HostEvents = GameTest;

TEST_F(HostEvents, QueuedWorkWaitsForTheEngineToResume) {
    // Steps on a paused engine must not run the queued quit. Dismissing the ad resumes the engine
    // directly, and only the step after that ends the game.
    game.engine().pause();
    quit();
    game.step(3);
    EXPECT_FALSE(game.engine().hasEnded());

    didDismissAd();
    EXPECT_FALSE(game.engine().isPaused());
    game.step();
    EXPECT_TRUE(game.engine().hasEnded());
    EXPECT_THAT(game.log().takeDebugLines(), Contains("Quitting"));
}

TEST_F(HostEvents, EventNumberIsStoredAtOnceUnlessNegative) {
    // Zero is a valid number and is kept; -1 is turned away with a line in the log and must not
    // overwrite it.
    passEventInt(0);
    passEventInt(-1);
    EXPECT_EQ(CrossPlat::getSpecialEventInt(), 0);
    EXPECT_THAT(game.log().takeDebugLines(), Contains("couldn't get value"));
}

TEST_F(HostEvents, RemindersAreForRewardsThatAreStillToCome) {
    game.restart({{"l2", 3}, {"alerts", true}});
    EXPECT_EQ(checkNotifsFreeGift(), noReminder);
    EXPECT_EQ(checkNotifsDailyStreak(), noReminder);

    app().claimFreeGift();
    app().claimStreak();
    app().checkDailyStreak();
    game.skipTime(60s);
    // The gift's reminder counts down with the clock: 180 seconds at the claim, less the 60
    // skipped. The streak's stays at 72,000, because its last check came before the skip.
    EXPECT_EQ(checkNotifsFreeGift(), 120);
    EXPECT_EQ(checkNotifsDailyStreak(), 72'000) << "as of the last check";

    CrossPlat::setAlertsOn(false);
    EXPECT_EQ(checkNotifsFreeGift(), noReminder);
    EXPECT_EQ(checkNotifsDailyStreak(), noReminder);
}

TEST_F(HostEvents, InternetTimeIsSavedAtOnceAndComparedOnTheGameThread) {
    // Too large for 32 bits, so a conversion that cut the time short would show in the saved text.
    constexpr std::int64_t claim = 5'000'000'000;
    app().claimStreak();
    saveInternetTime(claim);
    EXPECT_EQ(game.store().getString("st15"), "5000000000");

    // One second short of the 72,000 leaves 1 to wait; the full span makes the streak ready, but
    // only once the queued comparison has run in a step.
    compareInternetTime(claim + 71'999);
    game.step();
    EXPECT_EQ(app().streakSecondsLeft, 1);

    compareInternetTime(claim + 72'000);
    EXPECT_FALSE(app().hasDailyStreak());
    game.step();
    EXPECT_TRUE(app().hasDailyStreak());
}

TEST_F(HostEvents, AShowThatTheHostLacksIsAFailedVideo) {
    game.host.videoReady = true;
    game.host.missing = {"showRVGift", "showRVExtraLife"};
    app().showGiftPopup(50, false);
    // The video cannot be shown, so the pause made for it has to be undone straight away: no event
    // will arrive to do it later.
    game.answerYes();
    EXPECT_FALSE(game.sounds().allPaused);

    game.engine().pause();
    CrossPlat::showVideoAdExtraLife();
    EXPECT_FALSE(game.engine().isPaused());
}

/// All but quitting.
void sendEveryEvent(int number) {
    for (const auto event :
         {pauseBGM, resumeBGM, openQuestsClosed, RVfailed, watchedVideoExtraLife, didDismissAd,
          watchedVideo, watchedVideoExp, watchedVideoGift, didDismissAdmobAd,
          signInSucceededGameoverCheck, hasConnection, doesNotHaveConnection, multiCancelled,
          multiConnected, beginMultiplayer})
        event();
    passEventInt(number);
    saveInternetTime(number);
    compareInternetTime(number + 1);
    checkNotifsFreeGift();
    checkNotifsDailyStreak();
    passAvatar({.wins = number}, "Ann", "opponent");
    passScore(number, true, "opponent");
    // With the numbers 1 to 24, 16 starts the scene, and 8 and 24 handle an invitation.
    if (number % 8 == 0)
        (number % 16 == 0 ? beginMultiScene : multiplayerInviteHandling)();
}

// Most telling in the "threads" preset.
TEST_F(HostEvents, MayComeFromManyThreadsWhileTheGameRunsEndsAndStarts) {
    constexpr int threadCount = 4;
    constexpr int roundsEach = 24;
    game.restart({{"l2", 3}, {"alerts", true}});
    app().claimFreeGift();

    // The frames release the rounds, so that events meet every stage of the game's life.
    std::atomic<int> released = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < roundsEach; ++round) {
                // Holds the thread until the main loop has released this round, so that it cannot
                // race through its events ahead of the frames.
                while (released <= round)
                    std::this_thread::yield();
                sendEveryEvent(round + 1);
            }
        });
    }
    // Each pass releases one more round and then runs four frames beside it. The last increment,
    // to 24, ends the loop and lets the final round run without frames.
    while (++released < roundsEach) {
        if (released == roundsEach / 2)
            game.restart();
        app().hasFreeGift();
        app().checkDailyStreak();
        game.step(4);
    }
    // Destroying a jthread joins it. This must come before the last step, so that the work queued
    // by the final round is carried out too.
    threads.clear();
    game.step();
    // Every thread ends on 24, so whichever wrote last, that number remains.
    EXPECT_EQ(CrossPlat::getSpecialEventInt(), roundsEach);
}

} // namespace
} // namespace quorrin
