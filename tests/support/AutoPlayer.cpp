/*
 * Turns each panel's run of frames with a hittable enemy into touches: act updates the counts,
 * then shoots at the longest run that has reached the reaction time, unless the round is paused or
 * the last shot's rest still lasts.
 */
#include "tests/support/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/GameScene.h"

#include <algorithm>
#include <cmath>

namespace quorrin {
namespace {

/// Long enough for a shot to be over before the next begins.
constexpr int framesBetweenShots = 5;

} // namespace

// At 60 frames a second, 0.3 s becomes 18 frames. The minimum of 1 keeps a panel whose count is 0
// from being shot at.
AutoPlayer::AutoPlayer(double reactionSeconds)
    : reactionFrames(std::max(1, static_cast<int>(std::lround(
                                     reactionSeconds / engine::Engine::get().frameInterval())))) {}

void AutoPlayer::act(const GameScene& round) {
    if (round.isPaused())
        return;
    for (const BasicEnemy* enemy : round.enemies) {
        int& frames = framesSeen[enemy->panel];
        frames = enemy->canBeHit() && !enemy->laserDeathPending ? frames + 1 : 0;
    }
    restFrames = std::max(restFrames - 1, 0);
    if (restFrames > 0 || !round.canShoot)
        return;

    for (int fingers = round.weapon.singleTarget ? 1 : 2; fingers > 0; --fingers) {
        const int panel = takeMostUrgentPanel();
        if (panel == noPanel)
            return;
        engine::Engine::get().postTouch(round.tapPanels[panel]->getBoundingBox().centre());
        restFrames = framesBetweenShots;
    }
}

int AutoPlayer::takeMostUrgentPanel() {
    const auto longest = std::ranges::max_element(framesSeen);
    // Taking a panel clears its count, so a second finger in the same frame picks another one.
    if (*longest < reactionFrames)
        return noPanel;
    *longest = 0;
    return static_cast<int>(longest - framesSeen.begin());
}

} // namespace quorrin
