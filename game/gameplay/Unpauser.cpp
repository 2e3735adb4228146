/*
 * Runs what must continue while the game layer is paused. A resume goes through two stages:
 * beginUnpauseCountdown waits for the button's shot, then beginUnpauseCountdown2 shows the count
 * and schedules the ticks, the last of which unpauses the layer. cancelCountdown can break off
 * either stage. The Back and Menu keys enter the same path, and Back also closes popups and leaves
 * the finished results.
 */
#include "game/gameplay/Unpauser.h"

#include "engine/actions/Actions.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/ShootButton.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/GameScene.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int firstCount = 3;
constexpr float secondsPerCount = 0.5f;
constexpr float adClosingTime = 0.2f;

} // namespace

void Unpauser::setup(DoubleLabel& label) {
    pauseLabel = &label;
    pauseLabel->setString("PAUSED");
    pauseLabel->setHorizontalAlignment(TextAlignment::Centre);
    scaleToHeight(*pauseLabel,
                  (GameApp::get().isiPadAspect() ? 0.12f : 0.15f) * gameLayer.visibleSize.height);
    addKeyListener([this](Key key) { onKeyReleased(key); });
}

void Unpauser::beginUnpauseCountdown() {
    gameLayer.buttonsEnabled = false;
    // The number of cancellations is copied at the press and compared after the wait: if it was 4
    // and a cancel has made it 5, nothing starts.
    runAction(action::after(ShootButton::shotSeconds, [this, cancels = cancelled] {
        // A pause since the press, such as the application's going to the background, keeps the
        // round paused until the player asks again.
        if (cancels == cancelled)
            beginUnpauseCountdown2();
    }));
}

void Unpauser::beginUnpauseCountdown2() {
    // An earlier countdown may have run out during the wait.
    if (!gameLayer.isPaused())
        return;
    count = firstCount;
    gameLayer.showPauseMenuButtons(false);
    pauseLabel->setPosition(gameLayer.visibleSize.centre());
    pauseLabel->setVisible(true);
    showCount();
    // 3 shows at once, 2 after half a second and 1 after a whole one; the round resumes after 1.5
    // seconds.
    schedule(&Unpauser::countdownTick, secondsPerCount);
}

void Unpauser::showCount() {
    pauseLabel->setString(localised("RESUMING_IN") + '\n' +
                          localised("NUMBER_" + std::to_string(count)) + "...");
}

void Unpauser::countdownTick(float) {
    if (--count > 0) {
        showCount();
    } else {
        // This comes before unpause, so the ticks have stopped and isCountingDown is false again
        // by the time the layer resumes.
        cancelCountdown();
        gameLayer.unpause();
    }
}

void Unpauser::cancelCountdown() {
    // unscheduleAll stops a count that is running; the raised number stops a start that is still
    // waiting.
    ++cancelled;
    unscheduleAll();
    count = 0;
    pauseLabel->setVisible(false);
}

void Unpauser::dismissAdCountdown() {
    runAction(action::after(adClosingTime, [this] { dismissedAd(); }));
}

void Unpauser::dismissedAd() {
    gameLayer.didDismissAd(0);
}

void Unpauser::onKeyReleased(Key key) {
    if (key == Key::Back)
        backKeyReleased();
    else if (key == Key::Menu && gameLayer.isPaused())
        beginUnpauseCountdown();
    else if (key == Key::Menu)
        gameLayer.localpause();
}

void Unpauser::backKeyReleased() {
    if (GameApp::get().isShowingPopup()) {
        closeTopPopup();
    } else if (gameLayer.isPaused() && !isCountingDown()) {
        beginUnpauseCountdown();
    } else if (!gameLayer.roundOver) {
        // Back during a countdown also lands here, so it asks for a pause and does not start a
        // second count.
        gameLayer.localpause();
    } else if (gameLayer.resultsComplete) {
        // Until the results are complete, Back does nothing in a finished round.
        gameLayer.sceneChangeTarget = GameScene::SceneChange::FrontEnd;
        gameLayer.attemptSceneChange();
    }
}

void Unpauser::closeTopPopup() {
    GameApp& app = GameApp::get();
    // The key runs no callback of these two popups, so what waits for them is continued here.
    if (const ZalvoPopup2* top = app.getTopPopup(); top && !app.openPanel) {
        // A second press while the popup is closing must not continue the round's next step twice.
        if (top->isClosing())
            return;
        if (top->buttonConfig == ButtonConfig::VideoOffer)
            gameLayer.noToExtraLife();
        if (top->isRewardBarPopup)
            gameLayer.checkExp();
    }
    app.closeTopPopup();
}

} // namespace quorrin
