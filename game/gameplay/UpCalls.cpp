/*
 * Passes calls on to the running round. Without one, the operations do nothing and the panel's
 * point is empty. The pointer to a member function lets the four operations share a single null
 * check.
 */
#include "game/app/UpCalls.h"

#include "game/gameplay/GameScene.h"

namespace quorrin::upcall {
namespace {

void tellRunningRound(void (GameScene::*operation)()) {
    if (GameScene* round = GameScene::running())
        (round->*operation)();
}

} // namespace

void interruptRound() {
    tellRunningRound(&GameScene::interrupt);
}

void attemptSceneChange() {
    tellRunningRound(&GameScene::attemptSceneChange);
}

void continueRewardBar() {
    tellRunningRound(&GameScene::checkExp);
}

void grantExtraLife() {
    tellRunningRound(&GameScene::watchedExtraLifeRV);
}

std::optional<engine::Vec2> panelPointForKey(int panel) {
    const GameScene* round = GameScene::running();
    return round ? round->panelPointForKey(panel) : std::nullopt;
}

} // namespace quorrin::upcall
