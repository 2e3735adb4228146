/*
 * Checks the ways into and out of a pause: button, Back key, Menu key and a move to the
 * background. A pause shows a menu, and resuming from it runs a countdown of 15 + 3 * 30 = 105
 * frames before the round goes on. Most tests interrupt this sequence at a chosen frame and then
 * look at the menu, the count or the round.
 */
#include "tests/game/gameplay/RoundTest.h"

#include "engine/scene/Sprite.h"

namespace quorrin {
namespace {

using engine::Key;

class Pause : public RoundTest {
protected:
    // Each test therefore begins in a running round that is not yet paused.
    Pause() { startQuietRound(); }

    bool showsMenu() {
        return round().isPaused() && game.findButton(RoundTag::Resume) &&
               game.showsText(text("PAUSED"));
    }
    bool showsCount(int count) {
        return game.showsText(text("RESUMING_IN") + ' ' + text("NUMBER_" + std::to_string(count)) +
                              "...");
    }
    int framesUntilResumed() {
        return framesUntil([&] { return !round().isPaused(); });
    }
};

TEST_F(Pause, FreezesTheEnemiesTheGunAndTheSound) {
    game.bringEnemy(1);
    game.step(20);
    game.tap({560, 5}); // Beside the button, and over a panel.
    ASSERT_TRUE(showsMenu());
    EXPECT_TRUE(game.sounds().allPaused);
    // Tapped while paused, so it must count neither as a kill nor as a miss, which the sum below
    // confirms.
    game.tapPanel(1);
    game.wait(10);

    game.tapButton(RoundTag::Resume);
    framesUntilResumed();
    EXPECT_FALSE(game.sounds().allPaused);
    EXPECT_EQ(round().kills + misses(), 0);
    game.tapPanel(1);
    // Only the 20 frames before the pause count, a third of a second. The 10 s spent in the menu
    // would have lowered the score.
    EXPECT_EQ(round().score, 4); // The pause was no part of the reaction time.
}

TEST_F(Pause, CountsDownFromThree) {
    game.pressKey(Key::Menu);
    game.tapButton(RoundTag::Resume);
    EXPECT_EQ(framesUntil([&] { return showsCount(3); }), 15);
    EXPECT_FALSE(game.findButton(RoundTag::Resume));
    EXPECT_EQ(framesUntil([&] { return showsCount(2); }), 30);
    EXPECT_EQ(framesUntil([&] { return showsCount(1); }), 30);
    EXPECT_EQ(framesUntilResumed(), 30);
    EXPECT_FALSE(game.showsText(text("RESUMING_IN")));
    EXPECT_TRUE(round().pauseButton->isVisible());
}

TEST_F(Pause, TheBackKeyAndTheBackgroundPauseAndBreakOffTheCountdown) {
    const std::function<void()> interruptions[]{
        [&] { game.pressBack(); },
        [&] {
            game.goToBackground();
            game.comeToForeground();
        },
    };
    for (const auto& interrupt : interruptions) {
        interrupt();
        ASSERT_TRUE(showsMenu());
        game.pressBack();
        // After 60 frames the count stands at 2, which is shown from frame 45 to frame 75.
        game.wait(1);
        ASSERT_TRUE(showsCount(2));

        interrupt();
        game.wait(5);
        ASSERT_TRUE(showsMenu());
        game.tapButton(RoundTag::Resume);
        // The full 105 frames show that the countdown starts over and does not go on from where it
        // was broken off.
        EXPECT_EQ(framesUntilResumed(), 105);
    }
}

TEST_F(Pause, AResumePressedJustBeforeTheBackgroundIsForgotten) {
    game.pressBack();
    game.tapButton(RoundTag::Resume);
    // Still within the 15 frames before the first number appears.
    game.step(5);
    game.goToBackground();
    game.comeToForeground();
    // Longer than a whole countdown of 1.75 s, so a resume that had survived would have ended the
    // pause by now.
    game.wait(3);
    EXPECT_TRUE(showsMenu());

    // What else waits on the Unpauser goes on.
    game.tapButton(RoundTag::Back);
    game.goToBackground();
    game.comeToForeground();
    game.wait(0.5);
    EXPECT_TRUE(isAtMenu());
}

TEST_F(Pause, TheMenuKeyRestartsTheCountButNeverOverARunningRound) {
    game.pressKey(Key::Menu);
    game.pressKey(Key::Menu);
    game.wait(1);
    game.pressKey(Key::Menu);
    EXPECT_EQ(framesUntil([&] { return showsCount(3); }), 15);

    framesUntil([&] { return showsCount(1); });
    // Leaves 5 of the last 30 frames. A restarted count would need 15 to appear, so the round
    // resumes first and the count must stay away.
    game.step(25);
    game.pressKey(Key::Menu);
    game.wait(0.5);
    EXPECT_FALSE(round().isPaused());
    EXPECT_FALSE(game.showsText(text("RESUMING_IN")));
}

TEST_F(Pause, RestartBeginsAfreshAndBackLeavesWithoutCountingTheRound) {
    shootNewEnemy(0);
    game.pressBack();
    game.tapButton(RoundTag::Restart);
    game.tapButton(RoundTag::Back); // Too late: the buttons are off.
    game.wait(0.3);
    EXPECT_EQ(round().score, 0);
    // The restarted round has to run at once, with sound and without the tutorial.
    EXPECT_FALSE(round().isPaused() || round().tutorialActive || game.sounds().allPaused);

    game.pressBack();
    game.tapButton(RoundTag::Back);
    game.wait(0.3);
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(game.sounds().allPaused);
    // Neither the round that was restarted nor the one that was left adds to the total.
    EXPECT_EQ(app().getLifetimeCombinedRounds(), 0);
}

TEST_F(Pause, IsRefusedOnceAnEnemyHasFired) {
    game.bringEnemy(0);
    game.loseRound();
    // Every way to pause is tried after the shot. Each must be refused, and the round must still
    // reach its results.
    game.pressBack();
    game.pressKey(Key::Menu);
    game.tapOn(*round().pauseButton);
    game.goToBackground();
    game.comeToForeground();
    EXPECT_FALSE(round().isPaused());
    game.waitForResults();
}

} // namespace
} // namespace quorrin
