/*
 * Opens the round and keeps enemies coming in waves. postTuteBeginGame slides a sign across and
 * then starts setupWave, which runs two repeating timers: buildWave renews the settings from the
 * kills so far, and spawnEnemy sends in enemies. After each enemy checkGap asks waveCreator
 * whether the wave is over; if so, it stops both timers and schedules the next setupWave after a
 * rest.
 */
#include "game/gameplay/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/MissDisplay.h"
#include "game/gameplay/PlayerCharacter.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

namespace {

constexpr float signSlideTime = 0.25f;
constexpr float signStayTime = 1;
constexpr float tierCheckInterval = 1;
constexpr float shortestRest = 1;
constexpr float longestRest = 2;

bool happens(int percent) {
    // Draws from 1 to 100, so 0 percent never happens and 100 always does.
    return randomInt(1, 100) <= percent;
}

} // namespace

void GameScene::postTuteBeginGame(float) {
    canShoot = false;
    tutorialActive = false;
    resetTouch(); // A last tap of the tutorial must not become the round's first miss.
    coinSprite->setVisible(false);
    player->playReadyAnimation();

    const auto across = [this](float share) {
        // Shares of -0.5 and 1.5 are off the screen's sides, and 0.5 is its middle.
        return Vec2{share * visibleSize.width, centreLabel->getPositionY()};
    };
    setCentreText(localised("READY_QUESTION"));
    centreLabel->setPosition(across(-0.5f));
    centreLabel->setVisible(true);
    centreLabel->runAction(
        action::sequence(action::moveTo(signSlideTime, across(0.5f)), action::delay(signStayTime),
                         action::moveTo(signSlideTime, across(1.5f)), action::hide()));
    // 1 + 2 * 0.25 = 1.5 s, the time the sign takes to cross.
    scheduleOnce(&GameScene::setupWave, signStayTime + 2 * signSlideTime);
}

void GameScene::setupWave(float) {
    scoreLabel->setVisible(true);
    missDisplay->show(true);
    canShoot = !lostByMisses; // A new wave does not bring the gun back.
    unschedule(&GameScene::setupWave);
    buildWave(0);
    schedule(&GameScene::buildWave, tierCheckInterval);
}

void GameScene::buildWave(float) {
    waveCreator.createPistolWave(kills);
    for (BasicEnemy* enemy : enemies) {
        enemy->moveTime = waveCreator.moveTime;
        enemy->shotDelay = waveCreator.shotDelay;
    }
    // The tier's allowance, the round's `waveThiefAllowance`, and the thieves earned by points
    thiefLimit = waveCreator.thiefAllowance + extraThieves;

    // The beat starts over each time, which gives the waves their limping rhythm.
    unschedule(&GameScene::spawnEnemy);
    schedule(&GameScene::spawnEnemy, waveCreator.spawnInterval);
}

void GameScene::spawnEnemy(float) {
    const bool twoAtOnce = happens(waveCreator.doubleSpawnChance);
    if (hasIdleEnemy())
        buildAndSpawnEnemy();
    // Asked again because the first spawn may have taken the last idle enemy.
    if (twoAtOnce && hasIdleEnemy())
        buildAndSpawnEnemy();
}

bool GameScene::hasIdleEnemy() const {
    return !std::ranges::all_of(enemies, &BasicEnemy::isActive);
}

void GameScene::buildAndSpawnEnemy() {
    BasicEnemy* enemy = nullptr;
    do {
        // Draws until it finds an idle enemy, so callers must check hasIdleEnemy first or this
        // would not end.
        enemy = enemies[randomInt(0, panelCount - 1)];
    } while (enemy->isActive);

    const bool thief =
        happens(waveCreator.thiefChance) && thievesSpawned < thiefLimit && !isMultiplayer;
    if (thief)
        ++thievesSpawned;
    // Told false as well, since the same enemies are used again.
    enemy->makeThief(thief);
    enemy->spawnIn();
    checkGap();
}

void GameScene::checkGap() {
    if (!waveCreator.decrementGap())
        return;
    // Left running, buildWave would schedule spawnEnemy again during the rest.
    unschedule(&GameScene::buildWave);
    unschedule(&GameScene::spawnEnemy);
    scheduleOnce(&GameScene::setupWave, randomReal(shortestRest, longestRest));
}

} // namespace quorrin
