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

// Once the player is shot the place is fixed, and the match is the player's to leave.

void BRScene::hasConnection() {
    if (roundOver)
        return;
    if (!connectionMisses)
        brPopulateOptionsVecPart3(0);
    connectionMisses = 0;
}

void BRScene::doesNotHaveConnection() {
    if (roundOver)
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
