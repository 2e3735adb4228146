/*
 * Gathers one or two taps into a single shot and settles it against the enemies. The first tap
 * starts a short timer, and a second tap before it runs out joins the same shot. When the timer
 * fires, lockTouch starts the animation and sounds, lets the tutorial or the round judge the taps
 * through resolveTaps, and then empties the tap fields. Those fields carry the shot from the
 * handler to lockTouch, so they must be read before resetTouch runs.
 */
#include "game/gameplay/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameApp.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/MissDisplay.h"
#include "game/gameplay/PlayerCharacter.h"
#include "game/gameplay/RoundSounds.h"

namespace quorrin {

using namespace engine;

namespace {

/// How long a shot waits for a second finger.
constexpr float secondTapWindow = 0.02f;
constexpr float reloadDelay = 1;
constexpr float missMarkFadeTime = 0.5f;

} // namespace

bool GameScene::panelTapHandler(int panel, Vec2 location) {
    if (isPaused() || !tapPanels[panel]->getBoundingBox().contains(location))
        return false;
    if (!canShoot)
        return true;

    if (tapCount == 0) {
        firstTapPanel = panel;
        firstTapPos = location;
        tapCount = 1;
        scheduleOnce(&GameScene::lockTouch, secondTapWindow);
    } else if (!weapon.singleTarget) {
        // tapCount stays at 1, so a third tap inside the window replaces the second.
        secondTapPanel = panel;
        secondTapPos = location;
    }
    return true;
}

std::optional<Vec2> GameScene::panelPointForKey(int panel) const {
    if (!isPanel(panel) || !canShoot || isPaused())
        return {};
    // Lies inside the box that panelTapHandler tests, so a tap at this point is accepted.
    return tapPanels[panel]->getBoundingBox().centre();
}

void GameScene::lockTouch(float) {
    // Two taps on one panel count as one shot; otherwise resolveTaps would judge the same enemy
    // twice.
    if (secondTapPanel == firstTapPanel) {
        secondTapPanel = noPanel;
        secondTapPos = {};
    }

    player->firstTapPos = firstTapPos;
    player->secondTapPos = secondTapPos;
    player->playAnimationWithTouches(firstTapPanel, secondTapPanel);
    playGunshotSfx();
    if (secondTapPanel != noPanel)
        playGunshotSfx();

    if (tutorialActive)
        processShotTutorial();
    else
        processShot();
    resetTouch();
}

void GameScene::resetTouch() {
    // postTuteBeginGame calls this too, perhaps inside the window, and a pending lockTouch would
    // then fire with no panel.
    unschedule(&GameScene::lockTouch);
    tapCount = 0;
    firstTapPanel = secondTapPanel = noPanel;
    firstTapPos = secondTapPos = {};
}

void GameScene::playGunshotSfx() {
    if (weapon.shotSoundWord)
        playVariation(weapon.shotSoundWord);
    if (weapon.reloadsAudibly) {
        // Only the last of a quick series of shots is followed by the reload.
        unschedule(&GameScene::shotgunRecoilSfx);
        scheduleOnce(&GameScene::shotgunRecoilSfx, reloadDelay);
    }
}

void GameScene::shotgunRecoilSfx(float) {
    gameApp.playSfx(reloadSound);
}

/// Shoots at the tapped panels, the second first, and returns the misses in the order tapped.
std::vector<GameScene::Tap> GameScene::resolveTaps(const std::function<void(BasicEnemy&)>& onHit) {
    std::vector<Tap> misses;
    for (const Tap& tap : {Tap{secondTapPanel, secondTapPos}, Tap{firstTapPanel, firstTapPos}}) {
        if (tap.panel == noPanel)
            continue;
        if (enemies[tap.panel]->hasBeenHit())
            onHit(*enemies[tap.panel]);
        else
            misses.insert(misses.begin(), tap);
    }
    return misses;
}

void GameScene::processShot() {
    for (const Tap& miss : resolveTaps([this](BasicEnemy& enemy) { countKill(enemy); })) {
        showMissGraphic(miss.place);
        missDisplay->addMiss();
    }
    // One shot can take the count from 2 to 4, so equality with 3 would not do.
    if (missDisplay->missCount >= MissDisplay::allowedMisses)
        takeGunAway();
}

void GameScene::showMissGraphic(Vec2 place) {
    Sprite* mark = missMarks[nextMissMark];
    nextMissMark = (nextMissMark + 1) % missMarks.size();
    // The marks are used in turn, and one that is still fading would go on losing opacity.
    mark->stopAllActions();
    mark->setPosition(place);
    mark->setOpacity(opaque);
    mark->runAction(action::fadeOut(missMarkFadeTime));
    playVariation(missWord, 1, missVariations);
}

/// The enemies keep coming: the round still ends only when one of them fires.
void GameScene::takeGunAway() {
    canShoot = false;
    // Makes setupWave leave canShoot false.
    lostByMisses = true;
    player->playDishonourAnimation();
    addFloatingLabel(localised("TOO_MANY_MISSES"), RoundColour::alarm, true);
}

} // namespace quorrin
