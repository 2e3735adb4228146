/*
 * Plays the part of the host by calling the functions through which it reports videos, ads,
 * sign-ins and internet time, and checks when each report takes effect. Most reports queue work
 * that a frame of the running engine carries out, so the tests call one, step or wait, then look
 * at coins, popups or recorded host calls. A few act at once, among them quitting, resuming after
 * an ad and storing numbers. The last two tests make such calls from several threads while the
 * game runs, restarts and shuts down.
 */
#include "game/bridge/inbound/HostEvents.h"

#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/gameplay/GameScene.h"
#include "tests/game/GameTest.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

namespace quorrin {
namespace {

using namespace host_events;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using HostEvents = GameTest;

TEST_F(HostEvents, QueuedWorkWaitsForTheEngineToResume) {
    const int before = app().coins;
    app().pendingRewardCoins = 75;
    game.engine().pause();
    watchedVideoExp();
    game.step(3);
    EXPECT_EQ(app().coins, before);

    // Resuming cannot itself be queued, since the pause that it ends is what holds the queue. The
    // reward still needs one more frame.
    didDismissAd();
    EXPECT_FALSE(game.engine().isPaused());
    game.step();
    EXPECT_EQ(app().coins, before + 75);
}

TEST_F(HostEvents, AQuitIsHonouredAtOnceWhateverHoldsTheQueue) {
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in the background" : "paused");
        if (inBackground)
            game.goToBackground();
        else
            game.engine().pause();
        // The <= makes one call more than the queue's limit, so the quit arrives when the queue is
        // already full. No frame is stepped before the engine is found to have ended.
        for (std::size_t call = 0; call <= engine::Engine::mostWaitingWork; ++call)
            hasConnection();
        quit();
        EXPECT_TRUE(game.engine().hasEnded());
        EXPECT_THAT(game.log().takeDebugLines(), Contains("Quitting"));
        game.restart();
    }
}

TEST_F(HostEvents, EventNumberIsStoredAtOnceUnlessNegative) {
    passEventInt(0);
    // Refused with a log line, so the 0 stored just before must still be there. No frame runs in
    // between.
    passEventInt(-1);
    EXPECT_EQ(CrossPlat::getSpecialEventInt(), 0);
    EXPECT_THAT(game.log().takeDebugLines(), Contains("couldn't get value"));
}

TEST_F(HostEvents, RemindersAreForRewardsThatAreStillToCome) {
    game.restart({{"l2", 3}, {"alerts", true}});
    // Nothing has been claimed yet, so both rewards are there already and there is nothing to
    // remind of.
    EXPECT_EQ(checkNotifsFreeGift(), noReminder);
    EXPECT_EQ(checkNotifsDailyStreak(), noReminder);

    app().claimFreeGift();
    app().claimStreak();
    app().checkDailyStreak();
    game.skipTime(60s);
    EXPECT_EQ(checkNotifsFreeGift(), 120);
    // The clock moved on by 60 s after checkDailyStreak, yet the full 72,000 s (20 hours) is
    // reported, because the figure is kept from that check and not worked out anew.
    EXPECT_EQ(checkNotifsDailyStreak(), 72'000) << "as of the last check";

    CrossPlat::setAlertsOn(false);
    EXPECT_EQ(checkNotifsFreeGift(), noReminder);
    EXPECT_EQ(checkNotifsDailyStreak(), noReminder);
}

TEST_F(HostEvents, InternetTimeIsSavedAtOnceAndComparedOnTheGameThread) {
    // Too large for 32 bits, so a narrowing anywhere on the way would show in the stored string.
    constexpr std::int64_t claim = 5'000'000'000;
    app().claimStreak();
    saveInternetTime(claim);
    EXPECT_EQ(game.store().getString("st15"), "5000000000");
    for (int answer = 1; answer <= 1000; ++answer)
        saveInternetTime(claim - answer);
    // Puts the claim time back as the latest answer, so that the comparisons below count from it
    // whichever of the thousand earlier ones were kept. All these calls together may log only one
    // line.
    saveInternetTime(claim);
    EXPECT_THAT(game.log().takeDebugLines(),
                Contains(testing::HasSubstr("saved internet time")).Times(1))
        << "a host that answers over and over";

    // The wait is 72,000 s, so one second is left.
    compareInternetTime(claim + 71'999);
    game.step();
    EXPECT_EQ(app().streakSecondsLeft, 1);

    // The comparison itself is queued: the streak becomes due only in the frame that follows, not
    // in the call.
    compareInternetTime(claim + 72'000);
    EXPECT_FALSE(app().hasDailyStreak());
    game.step();
    EXPECT_TRUE(app().hasDailyStreak());
}

TEST_F(HostEvents, ARealInternetTimeBehindAFloodOfAnswersStillCounts) {
    constexpr std::int64_t claim = 5'000'000'000;
    app().claimStreak();
    saveInternetTime(claim);
    game.goToBackground();
    // Fills the queue to its limit while no frame can empty it. Had one of these answers had the
    // last word, 72,000 - 3,600 = 68,400 s would be left.
    for (std::size_t answer = 0; answer < engine::Engine::mostWaitingWork; ++answer)
        compareInternetTime(claim + 3'600);
    compareInternetTime(claim + 80'000);
    // A zero that comes last must not replace the real time before it: 72,000 - 80,000 gives the
    // -8,000 expected below.
    compareInternetTime(0);
    game.comeToForeground();
    game.step();
    EXPECT_EQ(app().streakSecondsLeft, -8'000);
    EXPECT_THAT(game.log().takeWarnings(), ElementsAre(HasSubstr("wait for the game thread")));
}

TEST_F(HostEvents, VideosWatchedWhileTheQueueIsLongAreEachPaid) {
    game.startRound();
    game.stopWaves();
    // Worked out before the videos: three payments of 25 coins, each times the round's multiplier.
    const int earned = app().coins + 3 * 25 * game.round().coinMultiplier;
    game.engine().pause();
    for (std::size_t call = 0; call < engine::Engine::mostWaitingWork; ++call)
        hasConnection();
    // These come when the queue already holds its limit of work, and must be paid all the same.
    // The single warning shows that the crowding is reported once, not per call.
    for (int video = 0; video < 3; ++video)
        watchedVideo();
    didDismissAd();
    game.wait(0.3);
    EXPECT_EQ(app().coins, earned);
    EXPECT_THAT(game.log().takeWarnings(), ElementsAre(HasSubstr("wait for the game thread")));
}

TEST_F(HostEvents, AShowThatTheHostLacksIsAFailedVideo) {
    game.host.videoReady = true;
    // The host says that a video is ready but lacks the methods that would show it, so the failure
    // comes only after the game has prepared for the video.
    game.host.missing = {"showRVGift", "showRVExtraLife"};
    app().showGiftPopup(50, false);
    game.answerYes();
    EXPECT_FALSE(game.sounds().allPaused);

    game.engine().pause();
    CrossPlat::showVideoAdExtraLife();
    // No report will come from a video that did not start, so the failed call has to lift the
    // pause itself.
    EXPECT_FALSE(game.engine().isPaused());
}

TEST_F(HostEvents, EarnCoinsVideoPaysInAnyRoundButNotInTheMenu) {
    const int before = app().coins;
    watchedVideo();
    game.wait(0.5);
    EXPECT_EQ(app().coins, before);

    game.startRound();
    game.stopWaves();
    watchedVideo();
    // Payment comes with a delay: nothing yet after 0.1 s, but paid by 0.3 s. Other tests here
    // wait 0.3 s for the same reason.
    game.wait(0.1);
    EXPECT_EQ(app().coins, before);
    game.wait(0.2);
    EXPECT_EQ(app().coins, before + 25 * game.round().coinMultiplier) << "without a results panel";
}

TEST_F(HostEvents, GiftVideoReachesTheRoundAndPaysOnce) {
    game.startRound();
    game.stopWaves();
    const int before = app().coins;
    // Set once for two reports. The first pays the 75 and uses it up, so the second adds nothing.
    app().pendingRewardCoins = 75;
    for (int report = 0; report < 2; ++report) {
        watchedVideoGift();
        game.wait(0.3);
        EXPECT_EQ(app().coins, before + 75);
    }
}

TEST_F(HostEvents, ReportsThatComeCloseTogetherAreHonouredEach) {
    game.startRound();
    game.stopWaves();
    const int earned = app().coins + 2 * 25 * game.round().coinMultiplier;
    watchedVideo();
    game.wait(0.1);
    // Arrives while the first payment is still pending, and must neither replace nor cancel it: 2
    // * 25 coins times the multiplier are due.
    watchedVideo();
    game.wait(0.3);
    EXPECT_EQ(app().coins, earned);

    app().pendingRewardCoins = 75;
    watchedVideoGift();
    game.step();
    watchedVideoGift();
    game.wait(0.3);
    EXPECT_EQ(app().coins, earned + 75);
    int announced = 0;
    // Closing the top popup uncovers the next, so the loop ends at null with the number of popups
    // that were waiting. Both reports are announced although only the first had coins to pay.
    for (; ZalvoPopup2* popup = app().getTopPopup(); ++announced)
        app().popupClosed(popup);
    EXPECT_EQ(announced, 2);
}

TEST_F(HostEvents, ExtraLifeEndsThePauseThatWouldHoldIt) {
    game.startRound();
    game.round().addToScore(180);
    game.loseRound();
    game.engine().pause();

    // Unlike didDismissAd, this does not resume the engine, so its work stays in the queue however
    // long the game waits.
    didDismissAdmobAd();
    game.wait(1);
    EXPECT_TRUE(game.engine().isPaused()) << "its work waits in the queue like any other";

    // Ends the pause itself; otherwise the work that revives the round could not run. The round
    // then goes on with the score it had when it was lost.
    watchedVideoExtraLife();
    game.step(2);
    EXPECT_FALSE(game.round().roundOver);
    EXPECT_EQ(game.round().score, 180);
}

TEST_F(HostEvents, LateSignInPostsTheScoreAgainOnlyFromTheResults) {
    game.startRound();
    // Comes while the round is still being played and must post nothing: the one report counted
    // below is the lost round's own.
    signInSucceededGameoverCheck();
    game.loseRound();
    game.waitForResults();
    EXPECT_EQ(game.host.count("reportScore"), 1);

    signInSucceededGameoverCheck();
    game.wait(0.3);
    EXPECT_EQ(game.host.count("reportScore"), 2);
}

TEST_F(HostEvents, ShareSheetNeedsARoundAndTheNetwork) {
    CrossPlat::showShareSheet(0);
    EXPECT_FALSE(app().isShowingPopup());

    game.startRound();
    game.stopWaves();
    game.host.online = false;
    CrossPlat::showShareSheet(0);
    EXPECT_FALSE(app().isShowingPopup());
    // One toast in all, so the earlier call from the menu gave up without showing any.
    EXPECT_EQ(game.host.count("showOfflineToast"), 1);

    game.host.online = true;
    CrossPlat::showShareSheet(0);
    // Both answers share, each in its own way: yes sends the picture, no the tweet.
    game.answerYes();
    EXPECT_EQ(game.host.count("sharePic"), 1);
    CrossPlat::showShareSheet(0);
    game.answerNo();
    EXPECT_EQ(game.host.count("sendShareTwit"), 1);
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
    // Switching scenes is kept rare so that rounds get some frames in between: with numbers 1 to
    // 24, 16 calls beginMultiScene, while 8 and 24 call multiplayerInviteHandling.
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
    // Declared after the counter that the threads read, so that they are joined before it goes
    // away.
    std::vector<std::jthread> threads(threadCount);
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (int round = 0; round < roundsEach; ++round) {
                while (released <= round)
                    std::this_thread::yield();
                sendEveryEvent(round + 1);
            }
        });
    }
    // The increment in the condition releases a round before each pass, and the one that ends the
    // loop releases the last. The body thus runs 23 times, with a restart in the middle, when 12
    // rounds are out.
    while (++released < roundsEach) {
        if (released == roundsEach / 2)
            game.restart();
        // Updates the gift and streak here while the other threads ask for reminders about them.
        app().hasFreeGift();
        app().checkDailyStreak();
        game.step(4);
    }
    // Joins the threads, so the last step finds every event already posted. Each thread's last
    // number is 24, so whichever wrote last, 24 is what remains.
    threads.clear();
    game.step();
    EXPECT_EQ(CrossPlat::getSpecialEventInt(), roundsEach);
}

TEST_F(HostEvents, AQuitEndsWhileManyThreadsKeepSaving) {
    std::atomic<bool> tornDown = false;
    std::atomic<int> calls = 0;
    std::vector<std::jthread> threads(4);
    for (int number = 0; auto& thread : threads) {
        // The number is captured by value, because the loop changes its own while the threads run.
        thread = std::jthread([&, number = number++] {
            while (!tornDown) {
                passEventInt(number);
                saveInternetTime(number);
                checkNotifsFreeGift();
                ++calls;
            }
        });
    }
    // Makes sure that the threads are well into their calls before the quit, rather than still
    // starting.
    while (calls < 40)
        std::this_thread::yield();

    quit();
    game.step();
    ASSERT_TRUE(game.engine().hasEnded());
    std::promise<void> stopped;
    // The teardown gets its own thread so that this one can put a time limit on it.
    std::jthread teardown([&] {
        game.stop();
        stopped.set_value();
    });
    // Far longer than a teardown takes: a hung one cannot be ended from here.
    if (stopped.get_future().wait_for(60s) != std::future_status::ready) {
        ADD_FAILURE() << "the engine's teardown has not ended";
        // Leaving by return would join the hung thread, and the savers too, which loop until
        // tornDown is set. Ending the process skips those destructors.
        std::_Exit(EXIT_FAILURE);
    }
    // Set only once the engine has stopped, so that the calls went on through the whole teardown.
    // The threads must be joined before the game starts again.
    tornDown = true;
    threads.clear();
    game.restart();
}

} // namespace
} // namespace quorrin
