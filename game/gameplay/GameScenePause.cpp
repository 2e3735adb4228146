/*
 * Builds the pause button, the menu and the countdown's holder, then stops and restarts the round.
 * A tap on the pause button, or an interruption of a single-player round, leads to `localpause`,
 * which freezes the action and sound and shows the menu. Resuming goes through the `Unpauser`, so
 * the round stays frozen during its countdown, while restart and back take the scene-change path,
 * which unpauses before it leaves. Both directions of the switch pass through `freeze`, which
 * keeps the overlay, menu and pause button in step.
 */
#include "game/gameplay/GameScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "game/app/BgLayerColor.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/ShootButton.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/MissDisplay.h"
#include "game/gameplay/PlayerCharacter.h"
#include "game/gameplay/Unpauser.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr Opacity dimmed = 20;

} // namespace

void GameScene::addPauseButton() {
    pauseButton = create<Sprite>(lookOf(weapon.season).pauseButton);
    scaleToHeight(*pauseButton, 0.125f * hudScale * visibleSize.height);
    pauseButton->setPosition({visibleSize.width / 2, 0.75f * heightOf(*pauseButton)});
    pauseButton->addTouchListener(
        [this](Vec2 location) { return pauseButtonTapHandler(location); });
    addChild(pauseButton, RoundDepth::hud, RoundTag::Pause);
}

void GameScene::addPauseMenu() {
    pauseOverlay = gameApp.createTiledBgSprite(lookOf(weapon.season).tile);
    addChild(pauseOverlay, RoundDepth::pauseOverlay);

    const auto addButton = [this](const std::string& name, Color shotColour, RoundTag role) {
        ShootButton* button = makeButton(name + "Button.json", shotColour, name, true);
        button->setPosition(visibleSize.centre());
        button->addTouchListener(
            [this, button](Vec2 location) { return pauseMenuTapHandler(*button, location); });
        addChild(button, RoundDepth::menu, role);
        return button;
    };
    resumeButton = addButton("play", Colour::green, RoundTag::Resume);
    restartButton = addButton("restart", Colour::buttonOrange, RoundTag::Restart);
    backButton = addButton("back", Colour::red, RoundTag::Back);

    // Scale before measuring, as the spacing depends on the final width. The others copy the scale
    // factor, not the height. With a resume button 100 wide, the centres lie 125 apart: resume,
    // restart, back from left to right.
    scaleToHeight(*resumeButton, 0.2f * visibleSize.height);
    restartButton->setScale(resumeButton->getScaleX());
    backButton->setScale(resumeButton->getScaleX());
    const float spacing = 1.25f * widthOf(*resumeButton);
    shift(*resumeButton, {-spacing, 0});
    shift(*backButton, {spacing, 0});
    if (gameApp.showPostBonusPopup)
        restartButton->setOpacity(dimmed); // A bonus round has one try.
}

// Has to run before the first pause, because `localpause` uses `unpauser()` without a null test.
void GameScene::addUnpauser() {
    pauseLabel = makeLabel("", Colour::flame);
    pauseLabel->setVisible(false);
    addChild(pauseLabel, RoundDepth::menu);

    unpauserHolder = create<Node>();
    addChild(unpauserHolder);
    auto* unpauserNode = create<Unpauser>(*this);
    unpauserHolder->addChild(unpauserNode, 0, Unpauser::holderTag);
    unpauserNode->setup(*pauseLabel);
}

Unpauser* GameScene::unpauser() const {
    return unpauserHolder ? unpauserHolder->getChildByTag<Unpauser>(Unpauser::holderTag) : nullptr;
}

bool GameScene::pauseButtonTapHandler(Vec2 location) {
    // Far larger than the button: it is pressed in a hurry.
    const float width = widthOf(*pauseButton);
    // Three button widths across, and from the screen's bottom edge up. For a 40 by 40 button on a
    // screen 400 wide, x runs from 140 to 260 and y from 0 to 90.
    const Rect area{visibleSize.width / 2 - 1.5f * width, 0, 3 * width,
                    pauseButton->getPositionY() + 1.5f * heightOf(*pauseButton)};
    if (!buttonsEnabled || !isFullyShown(*pauseButton) || !area.contains(location))
        return false;
    GameScene::localpause();
    return true;
}

bool GameScene::pauseMenuTapHandler(ShootButton& button, Vec2 location) {
    if (!buttonsEnabled || !isFullyShown(button) || !button.getBoundingBox().contains(location))
        return false;

    // With nothing paused there is no countdown to start, so the tap is taken and has no effect.
    if (button.hasTag(RoundTag::Resume) && !isPaused())
        return true;

    button.shot(location);
    if (button.hasTag(RoundTag::Restart))
        restartPressed();
    else if (button.hasTag(RoundTag::Back))
        quitPressed();
    else
        unpauser()->beginUnpauseCountdown();
    return true;
}

void GameScene::interrupt() {
    if (!isMultiplayer)
        localpause();
}

// Does nothing once the round is over, since freezing the layer would also hold the scheduled
// `enemyFiredPart2`.
void GameScene::localpause() {
    if (roundOver)
        return;
    // A pause can arrive during the countdown, which would otherwise run out and end this new
    // pause.
    unpauser()->cancelCountdown();
    freeze(true);
    Engine::get().audio().pauseAll();

    pauseLabel->setString(localised("PAUSED"));
    // Placed after the text is set, because the label's height enters into its position.
    pauseLabel->setPosition({visibleSize.width / 2, visibleSize.height - heightOf(*pauseLabel)});
    pauseLabel->setVisible(true);
}

void GameScene::unpause() {
    freeze(false);
    Engine::get().audio().resumeAll();
}

void GameScene::freeze(bool frozen) {
    // Pausing the layer does not stop its children, so the moving ones are listed.
    // `unpauserHolder` is left out on purpose: its countdown and the delayed scene change must run
    // while the rest stands still.
    NodeList moving{this, player, missDisplay};
    moving.insert(moving.end(), enemies.begin(), enemies.end());
    for (Node* node : moving) {
        if (frozen)
            node->pause();
        else
            node->resume();
    }
    pauseOverlay->setVisible(frozen);
    showPauseMenuButtons(frozen);
    pauseButton->setVisible(!frozen);
    // Lifts the lock that `restartPressed` and `quitPressed` set.
    buttonsEnabled = true;
}

void GameScene::showPauseMenuButtons(bool shown) {
    for (ShootButton* button : {resumeButton, restartButton, backButton})
        button->setVisible(shown);
}

} // namespace quorrin
