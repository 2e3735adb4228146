#pragma once

namespace quorrin {

/// How hard the round is: the values of the tier that the kills have reached, and how many spawns
/// are left until the next breather.
class WaveCreator {
public:
    WaveCreator();

    /// Takes on the values of the tier of that many kills.
    void createPistolWave(int kills);
    /// Counts one spawn. True when it was the last of its wave.
    bool decrementGap();

    float spawnInterval = 0;   ///< In seconds, like the enemies' `moveTime` and `shotDelay`.
    int doubleSpawnChance = 0; ///< In percent, like `thiefChance`.
    int thiefChance = 0;
    int thiefAllowance = 0; ///< For the whole round, not for each wave.
    float moveTime = 0;
    float shotDelay = 0;

private:
    void beginWave();

    int gapCount = 0; ///< Spawns left in this wave.
    int gapIndex = 0; ///< Selects the length of the next.
};

} // namespace quorrin
