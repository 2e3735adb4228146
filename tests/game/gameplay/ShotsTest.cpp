/*
 * Checks what a tap does in a round: which panels it hits, how fast a kill is rated, what it pays,
 * and how misses take the gun away. Most tests start a quiet round, in which no waves run, and
 * bring enemies to chosen panels, so that results can be counted to the frame at 60 frames a
 * second. The tutorial tests at the end enter a round by its normal way in and follow the lesson
 * from one message to the next.
 */
#include "tests/game/gameplay/RoundTest.h"

namespace quorrin {
namespace {

using Shots = RoundTest;

TEST_F(Shots, AKillOnARatingsBoundGetsTheBetterRating) {
    startQuietRound();
    struct Case {
        int frames;
        int points;
        std::string_view animation;
    };
    // Each pair of cases lies on either side of a bound: 30 frames, or 0.5 s, is still "perfect"
    // and 31 is "great". The points add up to the 15 checked at the end.
    for (const Case& kill : {Case{30, 4, "perfect"},
                             {31, 3, "great"},
                             {42, 3, "great"},
                             {43, 2, "good"},
                             {60, 2, "good"},
                             {61, 1, "ok"}}) {
        const int before = round().score;
        game.bringEnemy(4);
        // A tap takes three frames to become a shot, so it starts three frames before the wanted
        // reaction time.
        game.step(kill.frames - 3);
        game.tapPanel(4);

        EXPECT_EQ(round().score - before, kill.points) << kill.frames;
        // Reaction times are kept in hundredths of a second: 30 frames / 0.6 = 50.
        EXPECT_NEAR(round().reactionTimes.back(), kill.frames / 0.6, 0.01);
        EXPECT_TRUE(std::ranges::any_of(childrenOf<engine::Skeleton>(round()),
                                        [&](const auto* tag) {
                                            return tag->getAnimation(0) == kill.animation &&
                                                   tag->getPositionX() == 960;
                                        }))
            << kill.animation;
    }
    EXPECT_TRUE(game.showsText(text("SCORE") + ": 15"));
}

TEST_F(Shots, ATapShowsItsShotWithinThreeFrames) {
    startQuietRound(WeaponId::Shotgun);
    game.tap({1279, 0});
    // The tap itself runs the first of the three frames. The F in the animation's name stands for
    // panel 5, counted from A for panel 0.
    EXPECT_EQ(1 + framesUntil([&] { return playerAnimation() == "FShotgun"; }), 3);
}

TEST_F(Shots, TwoFingersMakeOneShotAtTwoPanels) {
    startQuietRound();
    game.bringEnemy(1);
    game.bringEnemy(4);
    game.tapPanels(4, 1);
    EXPECT_EQ(round().kills, 2);
    // The letters follow the order of the panels, not that of the fingers, which came down on 4
    // first.
    EXPECT_EQ(playerAnimation(), "BE");
    EXPECT_EQ(game.sounds().count("pistols"), 2);

    game.bringEnemy(2);
    // Two fingers on one panel count as one shot: one more sound, and no miss for the second
    // finger.
    game.tapPanels(2, 2);
    EXPECT_EQ(playerAnimation(), "C");
    EXPECT_EQ(game.sounds().count("pistols"), 3);
    EXPECT_EQ(misses(), 0);
}

TEST_F(Shots, OneGunTakesOnlyTheFirstFinger) {
    startQuietRound(WeaponId::Sniper);
    game.bringEnemy(1);
    const BasicEnemy& spared = game.bringEnemy(4);
    game.tapPanels(1, 4);
    EXPECT_EQ(round().kills, 1);
    EXPECT_TRUE(spared.isActive);
}

TEST_F(Shots, AMissIsSeenAndHeardButTheMiddleOfTheScreenIsNoPanel) {
    startQuietRound();
    game.tap({640, 360});
    game.step(5);
    EXPECT_EQ(misses(), 0);

    game.tapPanel(3);
    EXPECT_EQ(misses(), 1);
    EXPECT_EQ(game.sounds().count("miss"), 1);
    EXPECT_EQ(game.countSprites("miss.png"), 2); // The mark, and the first housing.
    game.wait(0.5);
    EXPECT_EQ(game.countSprites("miss.png"), 1);
}

TEST_F(Shots, TheThirdMissTakesTheGunAwayForGood) {
    startQuietRound();
    game.tapPanels(0, 5);
    // The two fingers take the count from 2 straight to 4, so the limit must hold for any count of
    // three or more.
    game.tapPanels(1, 2);
    EXPECT_EQ(misses(), 4);
    EXPECT_TRUE(game.showsText(text("TOO_MANY_MISSES")));
    EXPECT_TRUE(game.waitUntil([&] { return playerAnimation().starts_with("dishonor"); }, 1));

    // Starting a wave must not hand the gun back, so the tap on the next enemy kills nobody.
    round().setupWave(0); // As after a rest between two waves.
    game.tapPanel(game.waitForEnemy());
    EXPECT_EQ(round().kills, 0);

    game.loseRound();
    game.wait(1);
    EXPECT_EQ(game.store().getInt(SaveKey::roundsLostByMisses), 1);
    EXPECT_EQ(game.store().getInt(SaveKey::roundsLostByShots), 0);
}

TEST_F(Shots, TheShotgunsLateShameDoesNotRaiseTheDead) {
    startQuietRound(WeaponId::Shotgun);
    game.missTimes(2);
    game.bringEnemy(5);
    game.wait(1.5);
    // The third miss starts the shame with a delay and the round is lost before it shows. The half
    // second below gives it time to replace the death animation wrongly.
    game.missTimes(1);
    game.loseRound();
    game.wait(0.5);
    EXPECT_EQ(playerAnimation(), "shotFShotgun");
}

TEST_F(Shots, TheShotgunReloadsASecondAfterItsLastShot) {
    startQuietRound(WeaponId::Shotgun);
    shootNewEnemy(0);
    shootNewEnemy(1);
    // Counted from the second shot. If the first shot's reload were not put off, it would be heard
    // well before 60 frames had passed.
    EXPECT_EQ(framesUntil([&] { return game.sounds().count("shotgunReload") > 0; }), 60);
}

TEST_F(Shots, PointsEarnCoinsAndExtraThieves) {
    startQuietRound();
    round().addToScore(99);
    EXPECT_EQ(app().coins, 0);
    round().addToScore(1);
    EXPECT_EQ(app().coins, 10);
    EXPECT_TRUE(game.showsText("10 COINS"));
    game.wait(1.5);
    EXPECT_FALSE(game.showsText("10 COINS"));

    // From 2000 points on, passing a full thousand allows one more thief. Steps of 4 from 100 land
    // exactly on 2000 and 3000, which are not yet enough.
    for (const auto& [score, thieves] : {std::pair{2000, 0}, {2004, 1}, {3000, 1}, {3004, 2}}) {
        while (round().score < score)
            round().addToScore(4);
        EXPECT_EQ(round().extraThieves, thieves) << score;
    }
    // 3004 points hold 30 full hundreds at 10 coins each.
    EXPECT_EQ(round().roundCoins, 300);
}

TEST_F(Shots, AThiefPaysAtOnceAndSaysSoAsHeFalls) {
    startQuietRound();
    shootNewEnemy(4, true);
    EXPECT_EQ(app().coins, 10);
    EXPECT_EQ(framesUntil([&] { return game.showsText("10 COINS"); }), 42);
    EXPECT_EQ(game.sounds().count("thiefCoins"), 1);

    game.tapPanel(4); // He still takes up his panel, but has no hit left.
    EXPECT_EQ(misses(), 1);
}

TEST_F(Shots, ABonusRoundDoublesTheCoinsAndCannotBeRestarted) {
    // Has to be set before the round starts.
    app().bonusRoundReady = true;
    startQuietRound();
    round().addToScore(100);
    EXPECT_EQ(app().coins, 20);
    round().watchedVideo(false);
    // The 50 coins for the video are not doubled: 20 + 50 = 70.
    EXPECT_EQ(app().coins, 70);

    game.pressBack();
    game.tapButton(RoundTag::Restart);
    game.wait(1);
    EXPECT_EQ(round().score, 100);
}

using Tutorial = RoundTest;

TEST_F(Tutorial, TeachesTheTwoFingerShotAndCountsNothing) {
    game.enterRound(WeaponId::Lazorz, true);
    EXPECT_FALSE(app().showTutorial);
    game.wait(10);
    EXPECT_THAT(game.visibleTexts(), testing::ElementsAre(text("TUTE_1")));
    // More misses than a real round allows: they are heard, but the gun stays in the player's
    // hands.
    game.missTimes(4);
    EXPECT_EQ(game.sounds().count("miss"), 4);

    game.tapPanel(1);
    EXPECT_EQ(framesUntil([&] { return game.showsText(text("TUTE_2")); }), 30);
    // Panel 5 is wrong, so the message stays. The tap on panel 4 alone then ends the step, so the
    // pair need not fall to a single shot.
    game.tapPanels(1, 5);
    game.wait(3);
    EXPECT_TRUE(game.showsText(text("TUTE_2")));

    game.tapPanel(4);
    EXPECT_TRUE(game.showsText("100 " + text("POINTS") + " = 10  C"));
    EXPECT_EQ(game.countSprites("coin2.png"), 1);
    EXPECT_EQ(framesUntil([&] { return game.showsText(text("READY_QUESTION")); }), 90);
    EXPECT_EQ(framesUntil([&] { return round().canShoot; }), 90);
    EXPECT_EQ(game.countSprites("coin2.png"), 0);
    EXPECT_EQ(game.countSprites("missHousing.png"), 3);
    EXPECT_TRUE(game.showsText(text("SCORE") + ": 0"));
    EXPECT_EQ(round().kills, 0);
}

TEST_F(Tutorial, OneGunSkipsThePairAndItsLastTapIsNoMissOfTheRound) {
    game.enterRound(WeaponId::Magnum, true);
    game.tapPanel(1);
    EXPECT_TRUE(game.showsText(text("POINTS")));

    // The tutorial ends 90 frames after the points appear. 88 frames and the three of the tap
    // reach just past that, so a shot begun in the lesson lands after it.
    game.step(88);
    game.tapPanel(0);
    EXPECT_FALSE(round().tutorialActive);
    EXPECT_EQ(misses(), 0);
}

} // namespace
} // namespace quorrin
