/*
 * Builds the round that a match is played in, holds it back until the lobby is over, and handles
 * the ways out. `initMatch` makes the round with shooting off and its labels hidden; `startMatch`,
 * run when the countdown ends, starts the scoring and wave 0. A new match and a change of page
 * both disconnect the current match before the scene goes.
 */
#include "game/matches/MatchScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/SignInPopup.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/EquipperNode.h"

namespace quorrin {

using namespace engine;

bool MatchScene::initMatch(Mode mode) {
    // With this set the round starts neither its tutorial nor its waves, whoever began the match.
    gameApp.onlineMatchNext = true;
    if (!GameScene::init())
        return false;

    gameMode = mode;
    tutorialActive = false;
    canShoot = false;
    scoreLabel->setVisible(false);
    pauseButton->setVisible(false);

    placeLabel = makeLabel("POSITION: NA", Colour::flame);
    placeLabel->setAnchorPoint(anchor::middleBottom);
    // Scaled before it is placed, since the gap below is taken from the final height: on a screen
    // 640 high the label is 64 high and sits 16 above the edge.
    scaleToHeight(*placeLabel, 0.1f * visibleSize.height);
    placeLabel->setPosition({visibleSize.width / 2, 0.25f * heightOf(*placeLabel)});
    placeLabel->setVisible(false);
    addChild(placeLabel, RoundDepth::hud);

    hourglass = create<Skeleton>("hourglass.json", AssetFile::widgetAtlas, gameApp.uiScale);
    hourglass->setVisible(false);
    addChild(hourglass, RoundDepth::results);

    equipper = create<EquipperNode>();
    addChild(equipper);
    return true;
}

void MatchScene::startMatch(float) {
    checkBonusRoundStatus();
    score = 0;
    // Set before `addToScore`, which sends the score and works out the place only while a match is
    // running. Adding 0 thus reports the opening score and replaces the placeholder in
    // `placeLabel`. It writes to the first score row, so the local avatar must have been added by
    // now.
    matchRunning = true;
    addToScore(0);
    setupWave(0);
}

void MatchScene::restartPressed() {
    if (resultShown)
        GameScene::restartPressed();
    else
        warningPopup([this] { forfeitRestart(); });
}

void MatchScene::warningPopup(std::function<void()> onYes) {
    queuePopup({.layout = ButtonConfig::MatchWarning,
                .title = localised("QUIT_EARLY_TITLE"),
                .body = localised("QUIT_EARLY_BODY"),
                .onFirst = std::move(onYes)});
}

void MatchScene::resetScene(float) {
    if (!gameApp.gameCenter->isLoggedIn()) {
        // The scene and its match stay as they are. The callback only opens the dashboard, so
        // playing again takes another call.
        queueSignInPopup(localised("PLAY_GAMES"), [this] { openDashboard(); });
        return;
    }
    gameApp.gameCenter->disconnectMatch();
    Engine::get().replaceScene(createNextMatch());
}

void MatchScene::openDashboard() {
    gameApp.gameCenter->showDashboard();
}

void MatchScene::leaveMatchFor(FrontEndStates page) {
    gameApp.frontEndStartState = page;
    gameApp.gameCenter->disconnectMatch();
    quitScene();
}

std::vector<Ref<Node>> MatchScene::getAllChildren(std::vector<Ref<Node>> nodes) {
    for (auto next = nodes.begin(); next != nodes.end();) {
        const auto& below = (*next)->getChildren();
        // `insert` returns the first child put in, or the next node if there were none, so
        // children are visited before siblings: A and B, with C and D below A, become A, C, D, B.
        // The old iterator can't be used again, as the insertion may move the vector's storage.
        next = nodes.insert(next + 1, below.begin(), below.end());
    }
    return nodes;
}

} // namespace quorrin
