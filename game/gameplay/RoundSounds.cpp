/*
 * Builds sound names from a word and a number counted from 1, so preloading "miss" with 4 covers
 * miss1 to miss4.
 */
#include "game/gameplay/RoundSounds.h"

#include "engine/core/Random.h"
#include "game/app/GameApp.h"

namespace quorrin {

void preloadVariations(const std::string& word, int count) {
    for (int number = 1; number <= count; ++number)
        GameApp::get().preloadSfx(word + std::to_string(number));
}

void playVariation(const std::string& word, int first, int last) {
    GameApp::get().playSfx(word + std::to_string(engine::randomInt(first, last)));
}

} // namespace quorrin
