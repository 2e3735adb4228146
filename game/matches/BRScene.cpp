#include "game/matches/BRScene.h"

#include "game/app/GameApp.h"
#include "game/app/MatchRules.h"
#include "game/bridge/CrossPlat.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float connectionCheckSeconds = 3;
constexpr int toleratedMisses = 1;

} // namespace

Scene* BRScene::createScene() {
    return sceneWith(create<BRScene>());
}

bool BRScene::init() {
    if (!initMatch(Mode::BattleRoyale))
        return false;
    buildLobby();
    addPlayersRemainingDisplay();
    playersRemaining = match_rules::drawEarlyArrivals();
    brUpdateNumberOfPlayersLabel();
    brPopulateOptionsVec();
    // Like every timer of the layer, this one ends when the player is shot.
    schedule(&BRScene::checkInternet, connectionCheckSeconds);
    return true;
}

void BRScene::setAnalyticsScene() {
    CrossPlat::setAnalyticsScreen("Game Scene BR");
}

void BRScene::checkInternet(float) {
    CrossPlat::internetIsOn();
}

// From the shot until the place and the statistics have been written, the answers wait for
// nothing: leaving then would lose them. Answers to the checks made before the shot apply after.

bool BRScene::isWritingResult() const {
    return roundOver && !resultShown;
}

void BRScene::hasConnection() {
    if (isWritingResult())
        return;
    if (!connectionMisses)
        brPopulateOptionsVecPart3(0);
    connectionMisses = 0;
}

void BRScene::doesNotHaveConnection() {
    if (isWritingResult())
        return;
    if (!connectionMisses || ++*connectionMisses > toleratedMisses)
        noInternet();
}

void BRScene::noInternet() {
    gameApp.showOfflineMessage = true;
    quitScene();
}

void BRScene::localpause() {
    if (lobbyClosing)
        return;
    gameApp.frontEndStartState = FrontEndStates::Mode;
    quitScene();
}

void BRScene::matchmakingCancelled(float) {
    if (!roundOver)
        leaveMatchFor(FrontEndStates::Mode);
}

} // namespace quorrin
