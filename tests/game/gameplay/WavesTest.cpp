/*
 * Checks how waves are paced and filled: the beat between spawns by number of kills, the length of
 * waves, the rests between them, and the limits on thieves and draw calls. The tier tests use a
 * bare WaveCreator, while the others run a whole round and let playUntil() shoot until a condition
 * holds. The last test goes from the tutorial to the results and then restarts, to see that all of
 * it was saved.
 */
#include "tests/game/gameplay/RoundTest.h"

#include "engine/render/DrawList.h"

namespace quorrin {
namespace {

using testing::ElementsAre;

// The beat shortens one kill after each bound: 10 kills still give 0.5 s and 11 give 0.46 s.
TEST(WaveTiers, ChangeJustAfterTheirLastKill) {
    const std::pair<int, float> beats[]{{0, 0.5f},    {10, 0.5f},   {11, 0.46f}, {25, 0.46f},
                                        {26, 0.42f},  {50, 0.42f},  {51, 0.38f}, {100, 0.38f},
                                        {101, 0.34f}, {150, 0.34f}, {151, 0.3f}, {99999, 0.3f}};
    WaveCreator waves;
    for (const auto& [kills, beat] : beats) {
        waves.createPistolWave(kills);
        EXPECT_EQ(waves.spawnInterval, beat) << kills << " kills";
    }
}

TEST(WaveTiers, WavesGrowToAHundredSpawns) {
    WaveCreator waves;
    for (const int length : {25, 50, 100, 100, 100}) {
        // Starts at 1 because the call that returns true, and so ends the loop, stands for a spawn
        // as well. The same WaveCreator is kept throughout, since the growth from 25 to 100 is
        // part of its state.
        int spawns = 1;
        while (!waves.decrementGap())
            ++spawns;
        EXPECT_EQ(spawns, length);
    }
}

using Waves = RoundTest;

TEST_F(Waves, ARoundAnnouncesItselfAndSilencesTheMusic) {
    // Gives the round some music to stop, which is then the last sound played.
    app().playBGM("title", true);
    game.host.forgetCalls();
    game.enterRound(WeaponId::GoldenPistols, false);

    EXPECT_THAT(game.host.calls("setScreenName"), ElementsAre("Game Scene Singleplayer"));
    EXPECT_EQ(game.host.count("RVavailable"), 0);
    EXPECT_EQ(game.host.count("loadAndListQuests"), 1);
    EXPECT_TRUE(game.sounds().played.back().stopped);
    EXPECT_EQ(round().bestScoreKey, "s1");
    EXPECT_THAT(game.sounds().preloaded,
                testing::IsSupersetOf({"miss4", "pistols3", "enemyFirePistol", "enemyHitPistol1"}));
}

TEST_F(Waves, BeginWhenTheReadySignHasLeft) {
    game.enterRound(WeaponId::Pistols, false);
    game.wait(0.5);
    EXPECT_TRUE(game.showsText(text("READY_QUESTION")));
    // Too early: the gun is not free yet, so the tap must make no sound.
    game.tapPanel(0);
    EXPECT_EQ(game.sounds().count("pistols"), 0);

    // Adds the frames already gone: 1 for entering, 30 for the half second and 3 for the tap. The
    // 96 are 6 for 0.1 s and 90 for 1.5 s. The first enemy follows 30 frames later, one beat of
    // 0.5 s.
    EXPECT_EQ(1 + 30 + 3 + framesUntil([&] { return round().canShoot; }), 96); // 0.1 s and 1.5 s
    EXPECT_EQ(
        framesUntil([&] { return std::ranges::any_of(round().enemies, &BasicEnemy::isActive); }),
        30);
}

TEST_F(Waves, RestForASecondOrTwoAfterTheTwentyFifthSpawn) {
    game.startRound();
    const auto spawned = [&] {
        // Enemies already shot are in the kills and the rest can still be hit, so the sum is
        // everyone who has come so far.
        return round().kills + std::ranges::count_if(round().enemies, &BasicEnemy::canBeHit);
    };
    game.playUntil([&] { return spawned() >= 25; });

    const auto firstWave = spawned();
    int frames = 0;
    game.playUntil([&] { return ++frames, spawned() > firstWave; });
    // The rest is one to two seconds, followed by a beat. The upper bound allows for the longest,
    // 0.5 s or 30 frames.
    EXPECT_GE(frames, 60 + 25);
    EXPECT_LE(frames, 120 + 30);
}

TEST_F(Waves, AFullScreenSpawnsNobody) {
    game.startRound();
    // Fills every panel. Several beats pass in the next five seconds with no room for anyone, and
    // the round must simply go on.
    for (BasicEnemy* enemy : round().enemies)
        enemy->spawnInTute();
    game.wait(5);
    EXPECT_FALSE(round().roundOver);
}

TEST_F(Waves, ThievesAreCappedForTheWholeRound) {
    game.startRound();
    game.playUntil([&] {
        const int kills = round().kills;
        EXPECT_LE(round().thievesSpawned, kills <= 10    ? 0
                                          : kills <= 100 ? 1
                                          : kills <= 150 ? 2
                                                         : 3);
        // Stops short of 2000 points, where the limit goes up by one. The second run passes that
        // mark and finds 3 + 1 = 4.
        return round().score >= 1990;
    });
    EXPECT_EQ(round().thievesSpawned, 3);

    game.playUntil([&] { return round().score >= 2030; });
    EXPECT_EQ(round().thiefLimit, 4);
}

// Paint lies in the node of the enemy that it came from, so each of the six may draw its own.
TEST_F(Waves, TheDensestTakesFewDrawCallsEvenFullyDressed) {
    // Paint may cost one extra call for each panel. One of these is already within the 25, hence
    // the minus 1.
    for (const auto& [weapon, most] :
         {std::pair{WeaponId::Minigun, 25u}, {WeaponId::Paintball, 25u + panelCount - 1}}) {
        app().outfit = {.shoes = 14, .glasses = 1, .face = 15, .hair = 1, .hat = 14, .torso = 10};
        game.startRound(weapon);
        // Skips ahead to the last tier, where enemies come fastest, at a beat of 0.3 s.
        round().kills = 151;
        std::size_t mostCalls = 0;
        game.playUntil(
            [&] {
                mostCalls = std::max(mostCalls, game.engine().drawList().batches().size());
                return round().kills >= 400;
            },
            0.7);
        EXPECT_LE(mostCalls, most) << figureWord(weapon);
    }
}

TEST_F(Waves, APlayerGoesFromTheTutorialThroughEveryTierToTheResults) {
    game.enterRound(WeaponId::Pistols, true);
    game.playTutorial();

    std::vector<float> beats;
    game.playUntil(
        [&] {
            // Notes a beat only when it changes, so the list ends up holding each tier once, in
            // order.
            if (beats.empty() || beats.back() != round().waveCreator.spawnInterval)
                beats.push_back(round().waveCreator.spawnInterval);
            return round().kills >= 320;
        },
        0.1);
    game.missTimes(1);
    game.loseRound();
    game.waitForResults();
    EXPECT_THAT(beats, ElementsAre(0.5f, 0.46f, 0.42f, 0.38f, 0.34f, 0.3f));

    const int kills = round().kills;
    const int score = 4 * kills; // Every one of them "perfect".
    // The integer division drops unfinished hundreds. With 320 kills and three thieves it gives
    // 1280 points, 12 full hundreds and 120 + 30 = 150 coins.
    const int coins = score / 100 * 10 + round().thievesSpawned * 10;
    EXPECT_EQ(misses(), 1);
    EXPECT_EQ(round().score, score);
    EXPECT_TRUE(game.showsText(std::to_string(coins) + "  C"));

    // Reads everything back from the store, so the checks below see only what was really saved.
    game.restart();
    EXPECT_EQ(app().coins, coins);
    // The first reward takes 300 kills, so one level is gained and st14 keeps the remainder, 20 of
    // 320. Its prize is an item, which is why new clothing is reported at the end.
    const std::pair<const char*, int> saved[]{
        {"s1", score}, {"l1", kills}, {"l2", 1},   {"l3", 0},
        {"l4", 0},     {"l5", 1},     {"st13", 1}, {"st14", kills - 300}};
    for (const auto& [key, value] : saved)
        EXPECT_EQ(game.store().getInt(key), value) << key;
    EXPECT_TRUE(app().areThereNewClothingItems());
}

} // namespace
} // namespace quorrin
