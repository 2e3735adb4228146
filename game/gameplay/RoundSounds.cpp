#include "game/gameplay/RoundSounds.h"

#include "engine/core/Random.h"
#include "game/app/GameApp.h"
#include "game/gameplay/WeaponTraits.h"

namespace quorrin {
namespace {

constexpr auto missWord = "miss";
constexpr int missVariations = 4;

void preloadVariations(const std::string& word, int count = usualVariations) {
    for (int number = 1; number <= count; ++number)
        GameApp::get().preloadSfx(word + std::to_string(number));
}

} // namespace

void playVariation(const std::string& word, int first, int last) {
    GameApp::get().playSfx(word + std::to_string(engine::randomInt(first, last)));
}

void playMissSound() {
    playVariation(missWord, 1, missVariations);
}

void preloadRoundSounds(const WeaponTraits& weapon) {
    preloadVariations(missWord, missVariations);
    if (!weapon.shotSoundWord)
        return;

    GameApp& app = GameApp::get();
    preloadVariations(weapon.shotSoundWord);
    app.preloadSfx(weapon.enemyFireSound);
    preloadVariations(std::string(enemyHitPrefix) + weapon.enemyHitWord);
    if (weapon.wound == Wound::Paint)
        preloadVariations(std::string(enemyHitPrefix) + paintHitWord);
    if (weapon.reloadsAudibly)
        app.preloadSfx(reloadSound);
}

} // namespace quorrin
