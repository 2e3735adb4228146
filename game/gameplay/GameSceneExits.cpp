#include "game/gameplay/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "game/app/GameApp.h"
#include "game/app/ShootButton.h"
#include "game/app/UpCalls.h"
#include "game/gameplay/Unpauser.h"

namespace quorrin {

using namespace engine;

void GameScene::restartPressed() {
    buttonsEnabled = false;
    changeSceneSoon(SceneChange::Restart);
}

void GameScene::quitPressed() {
    buttonsEnabled = false;
    changeSceneSoon(SceneChange::FrontEnd);
}

void GameScene::changeSceneSoon(SceneChange target) {
    sceneChangeTarget = target;
    // Runs on the Unpauser, because a paused layer would hold the delay.
    unpauser()->runAction(
        action::after(ShootButton::shotSeconds, [this] { attemptSceneChange(); }));
}

void GameScene::attemptSceneChange() {
    // A second press must not take the streak panel, and its reward, away with the scene. Closing
    // the panel leads back here.
    if (gameApp.openPanel)
        return;
    if (isPaused())
        unpause();
    buttonsEnabled = true;

    if (resultsComplete && gameApp.hasDailyStreak()) {
        gameApp.claimStreak();
        return;
    }
    switch (sceneChangeTarget) {
    case SceneChange::Restart:
        return resetScene(0);
    case SceneChange::FrontEnd:
        return quitScene();
    case SceneChange::Store:
        return visitStore();
    }
}

void GameScene::resetScene(float) {
    gameApp.resetExtraLife();
    Engine::get().replaceScene(createScene());
}

void GameScene::quitScene() {
    Engine::get().replaceScene(upcall::createFrontEndScene());
}

void GameScene::visitStore() {
    gameApp.frontEndStartState = FrontEndStates::StoreHome;
    quitScene();
}

} // namespace quorrin
