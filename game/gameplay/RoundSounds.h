#pragma once

#include <string>

namespace quorrin {

struct WeaponTraits;

// A sound that is heard often comes in numbered variations, of which one is drawn each time.
inline constexpr int usualVariations = 3;

void playVariation(const std::string& word, int first = 1, int last = usualVariations);
void playMissSound();

/// Loads all that a round with this weapon can play, so that no shot waits for a file.
void preloadRoundSounds(const WeaponTraits& weapon);

inline constexpr auto enemyHitPrefix = "enemyHit";
inline constexpr auto paintHitWord = "Paintball";
inline constexpr auto reloadSound = "shotgunReload";

} // namespace quorrin
