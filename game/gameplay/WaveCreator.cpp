/*
 * Sets the round's difficulty from two separate counts. Kills choose a tier, whose values
 * createPistolWave copies into the public fields; spawns use up a wave, whose end decrementGap
 * reports. The constructor starts only the wave, so the tier's fields stay 0 until
 * createPistolWave is called.
 */
#include "game/gameplay/WaveCreator.h"

#include <algorithm>
#include <array>
#include <climits>

namespace quorrin {
namespace {

struct Tier {
    int lastKill;
    float spawnInterval;
    int doubleSpawnChance;
    int thiefChance;
    float moveTime;
    int thiefAllowance;
};

// clang-format off
constexpr std::array tiers{
    //     kills  beat   double  thief  move   thieves
    Tier{     10, 0.50f,     20,     0, 0.20f,       0},
    Tier{     25, 0.46f,     20,     4, 0.18f,       1},
    Tier{     50, 0.42f,     25,     3, 0.16f,       1},
    Tier{    100, 0.38f,     26,     3, 0.14f,       1},
    Tier{    150, 0.34f,     33,     2, 0.12f,       2},
    Tier{INT_MAX, 0.30f,     40,     1, 0.08f,       3},
};
// clang-format on

constexpr float shotDelayOfEveryTier = 1.5f;

/// In spawns. The last length holds for all later waves.
constexpr std::array waveLengths{25, 50, 100};

} // namespace

WaveCreator::WaveCreator() {
    beginWave();
}

void WaveCreator::createPistolWave(int kills) {
    // Finds the first tier whose lastKill is not below the kills: 10 still gives the first tier,
    // 11 the second. The INT_MAX row ensures that one is found.
    const Tier& tier = *std::ranges::lower_bound(tiers, kills, {}, &Tier::lastKill);
    spawnInterval = tier.spawnInterval;
    doubleSpawnChance = tier.doubleSpawnChance;
    thiefChance = tier.thiefChance;
    thiefAllowance = tier.thiefAllowance;
    moveTime = tier.moveTime;
    shotDelay = shotDelayOfEveryTier;
}

bool WaveCreator::decrementGap() {
    // In the first wave of 25 spawns, calls 1 to 24 return false and the 25th returns true.
    if (--gapCount > 0)
        return false;
    beginWave();
    return true;
}

void WaveCreator::beginWave() {
    gapCount = waveLengths[gapIndex];
    // The index stops at the last length, so the waves run 25, 50, 100, 100 and so on.
    if (gapIndex + 1 < std::ssize(waveLengths))
        ++gapIndex;
}

} // namespace quorrin
