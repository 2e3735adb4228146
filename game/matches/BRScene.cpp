#include "game/matches/BRScene.h"

#include "game/app/GameApp.h"
#include "game/bridge/CrossPlat.h"

namespace quorrin {

using namespace engine;

Scene* BRScene::createScene() {
    return sceneWith(create<BRScene>());
}

bool BRScene::init() {
    if (!initMatch(Mode::BattleRoyale))
        return false;
    buildLobby();
    addPlayersRemainingDisplay();
    brPopulateOptionsVec();
    // Like every timer of the layer, this one ends when the player is shot.
    schedule(&BRScene::checkInternet, 3);
    return true;
}

void BRScene::setAnalyticsScene() {
    CrossPlat::setAnalyticsScreen("Game Scene BR");
}

void BRScene::checkInternet(float) {
    CrossPlat::internetIsOn();
}

void BRScene::hasConnection() {
    connectionMisses = 0;
    prematchLobby(1);
}

void BRScene::doesNotHaveConnection() {
    constexpr int toleratedMisses = 1;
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
