#pragma once

#include <string>

namespace quorrin {

// A sound that is heard often comes in numbered variations, of which one is drawn each time.
inline constexpr int usualVariations = 3;

void preloadVariations(const std::string& word, int count = usualVariations);
void playVariation(const std::string& word, int first = 1, int last = usualVariations);

inline constexpr auto missWord = "miss";
inline constexpr int missVariations = 4;
inline constexpr auto enemyHitPrefix = "enemyHit";
inline constexpr auto reloadSound = "shotgunReload";

} // namespace quorrin
