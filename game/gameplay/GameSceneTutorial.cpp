/*
 * Runs the practice shots that come before the round. One enemy appears first, a hit brings a pair
 * unless the weapon takes single targets, and once both panels are clear a closing message leads
 * to postTuteBeginGame. lockTouch sends shots here while tutorialActive is set, and tutorialStage
 * remembers whether the pair has been asked for.
 */
#include "game/gameplay/GameScene.h"

#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/MissDisplay.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

namespace {

constexpr std::array doubleTapPanels{middleLeftPanel, middleRightPanel};
constexpr float pairDelay = 0.5f;
constexpr float closingMessageTime = 1.5f;

} // namespace

void GameScene::setCentreText(std::string_view text) {
    centreLabel->setString(text);
    scaleToHeight(*centreLabel, 0.1425f * hudScale * visibleSize.height);
}

void GameScene::showTutorialText(std::string_view key) {
    setCentreText(localised(key));
    // setCentreText scales by height alone and would let a long text run off the sides, so the cap
    // comes after it.
    capWidth(*centreLabel, 0.85f * visibleSize.width);
    centreLabel->setVisible(true);
}

void GameScene::beginTutorial() {
    scoreLabel->setVisible(false);
    missDisplay->show(false);
    centreLabel->setVisible(true);
    enemies[middleLeftPanel]->spawnInTute();
}

void GameScene::processShotTutorial() {
    bool hit = false;
    // Misses are marked on screen but not counted in missDisplay.
    for (const Tap& miss : resolveTaps([&](BasicEnemy&) { hit = true; }))
        showMissGraphic(miss.place);
    if (!hit)
        return;

    // Read before the stage moves on in the next line, or it would be false every time.
    const bool pairStillToCome = tutorialStage == TutorialStage::OneEnemy && !weapon.singleTarget;
    tutorialStage = TutorialStage::TwoEnemies;
    const auto isDown = [this](int panel) {
        // An enemy whose laserDeathPending is set counts as down while still active.
        return !enemies[panel]->isActive || enemies[panel]->laserDeathPending;
    };
    if (pairStillToCome) {
        centreLabel->setVisible(false);
        scheduleOnce(&GameScene::spawnTuteDoubleEnemies, pairDelay);
    } else if (std::ranges::all_of(doubleTapPanels, isDown)) {
        endTuteTransition();
    }
}

void GameScene::spawnTuteDoubleEnemies(float) {
    for (const int panel : doubleTapPanels)
        enemies[panel]->spawnInTute();
    showTutorialText("TUTE_2");
}

void GameScene::endTuteTransition() {
    setCentreText(std::to_string(pointsPerBonus) + ' ' + localised("POINTS") + " = " +
                  coinsText(coinsPerBonus * coinMultiplier));
    scaleToHeight(*coinSprite, 0.925f * heightOf(*centreLabel));
    placeOverLastLetter(*coinSprite, *centreLabel);
    coinSprite->setVisible(true);
    scheduleOnce(&GameScene::postTuteBeginGame, closingMessageTime);
}

} // namespace quorrin
