/*
 * Plays by posting touches and key releases to the engine, with the dice choosing among what the
 * current scene offers. explore and goHome are alternatives for one frame. Both deal with a popup
 * before anything beneath it, and outside a fight they move only when the countdown in
 * isReadyToMove runs out. fumble heeds neither the countdown nor what is visible, and can come on
 * top of either. The round being fought, its gunman and its kill limit are remembered from frame
 * to frame.
 */
#include "tools/soak/Player.h"

#include "game/app/DoubleLabel.h"
#include "game/app/StreakPanel.h"
#include "game/app/ZalvoPopup2.h"
#include "game/frontend/CustomiseBaseLayer.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"
#include "game/frontend/TitlePages.h"
#include "game/gameplay/GameScene.h"

namespace soak {

using namespace engine;
using namespace quorrin;

namespace {

using Nodes = std::vector<const Node*>;

template <class T>
Nodes visible(GameHarness& game) {
    const std::vector<T*> found = game.visibleNodes<T>();
    return {found.begin(), found.end()};
}

// Walks the whole tree without asking whether a node is visible, unlike `visible`, so hidden
// buttons are collected too.
void collectTappable(const Node& node, Nodes& found) {
    if (dynamic_cast<const ShootButton*>(&node) || dynamic_cast<const PopupButton*>(&node) ||
        dynamic_cast<const StoreItem*>(&node))
        found.push_back(&node);
    for (const auto& child : node.getChildren())
        collectTappable(*child, found);
}

} // namespace

void Player::explore() {
    GameScene* round = GameScene::running();
    const bool fighting = round && !round->roundOver && !round->isPaused();
    if (fighting && !stage.game.app().isShowingPopup()) {
        fight(*round);
        return;
    }
    // The order matters: isReadyToMove uses up a frame of the countdown, and answerPopup makes the
    // move itself. A popup over a running fight ends here, so chooseAfterFight gets only rounds
    // that are paused or over.
    if (!isReadyToMove() || answerPopup())
        return;
    if (round)
        chooseAfterFight(*round);
    else if (const FrontEndScene* menu = FrontEndScene::running())
        browse(*menu->currentPage);
}

void Player::goHome() {
    if (!isReadyToMove() || answerPopup())
        return;
    const FrontEndScene* menu = FrontEndScene::running();
    if (GameScene* round = GameScene::running())
        leave(*round);
    else if (menu && menu->currentState != FrontEndStates::Title)
        press(Key::Back);
}

bool Player::isHome() const {
    const FrontEndScene* menu = FrontEndScene::running();
    const Engine& engine = stage.game.engine();
    return menu && menu->currentState == FrontEndStates::Title && !menu->changePending &&
           !stage.game.app().isShowingPopup() && engine.isFrameLoopRunning() && !engine.isPaused();
}

void Player::fumble() {
    Dice& dice = stage.dice;
    Nodes tappable;
    collectTappable(*stage.game.engine().runningScene(), tappable);
    const GameScene* round = GameScene::running();
    if (round)
        tappable.push_back(round->pauseButton);

    // All the fingers land before the same frame, so a key and several taps may reach the game
    // together.
    for (int fingers = dice.oneOf({1, 1, 1, 2, 2, 3, 10}); fingers > 0; --fingers) {
        if (dice.chance(0.2))
            press(dice.oneOf({Key::Back, Key::Back, Key::Menu}));
        else if (dice.chance(0.5))
            tapAnywhere();
        else
            tapAnyOf(tappable);
    }
}

bool Player::isReadyToMove() {
    // After a draw of 3, two calls return false and the third returns true. Draws of 0 and 1 both
    // allow a move at the next call.
    if (--framesUntilMove > 0)
        return false;
    framesUntilMove = stage.dice.framesUpTo(thinkingSeconds);
    return true;
}

bool Player::answerPopup() {
    const GameApp& app = stage.game.app();
    if (!app.isShowingPopup())
        return false;

    if (stage.dice.chance(0.2)) {
        press(Key::Back);
    } else if (const auto* panel = dynamic_cast<StreakPanel*>(app.openPanel.get())) {
        tapOn(*panel->closeButton);
    } else {
        // Something is on show and it is not the panel, so a top popup is taken to exist.
        const ZalvoPopup2& popup = *app.getTopPopup();
        tapOn(stage.dice.chance(0.7) ? *popup.yesButton : *popup.noButton);
    }
    return true;
}

void Player::browse(MenuPage& page) {
    Dice& dice = stage.dice;
    const auto* window = dynamic_cast<CustomiseBaseLayer*>(&page);
    const auto* row = dynamic_cast<ButtonRowLayer*>(&page);
    const bool offersBattleRoyale = page.screenState != FrontEndStates::Title;
    const Nodes tiles = visible<StoreItem>(stage.game);

    // The chances apply in turn to what the earlier branches leave over. The second 0.05 is thus
    // 4.75% of all moves, and a page with a button row has it tapped in about 45% of them (0.95 *
    // 0.95 * 0.5).
    if (dice.chance(0.05))
        tapOn(*FrontEndScene::running()->stickman);
    else if (dice.chance(0.05))
        press(Key::Back);
    else if (row && dice.chance(0.5))
        tapOn(offersBattleRoyale && dice.chance(0.65) ? *row->middleButton : *row->mainButton);
    else if (window && window->buyMode != CustomiseBaseLayer::BuyMode::Hidden && dice.chance(0.5))
        tapOn(*window->buyButton);
    else if (window && window->arrowRight->isVisible() && dice.chance(0.25))
        tapOn(*window->arrowRight);
    else if (!tiles.empty() && dice.chance(0.6))
        tapAnyOf(tiles);
    else
        tapAnyOf(visible<ShootButton>(stage.game));
}

void Player::fight(GameScene& round) {
    Dice& dice = stage.dice;
    if (currentRound.get() != &round) {
        currentRound = &round;
        gunman.emplace(dice.oneOf({0.05, 0.2, 0.3, 0.6, 0.9}));
        // Counts from the kills already made: a round met at 12 kills with `mostKills` at 30 gets
        // a limit from 12 to 42. At 12 the gunman stops at once, unless the tutorial is active.
        ambition = round.kills + dice.between(0, mostKills);
    }
    if (round.tutorialActive || round.kills < ambition)
        gunman->act(round);
    else if (round.canShoot && dice.every(1))
        tapAnywhere();
}

// On the pause menu, or at the results
void Player::chooseAfterFight(GameScene& round) {
    const auto* rank = round.getChildByTag<DoubleLabel>(RoundTag::RankLabel);
    if (round.isPaused() && stage.dice.chance(0.7))
        tapOn(*round.resumeButton);
    else if (rank && stage.dice.chance(0.1))
        tapOn(*rank->baseLabel);
    else if (round.resultsComplete && stage.dice.chance(0.1))
        press(Key::Back);
    else
        tapAnyOf(visible<ShootButton>(stage.game));
}

// The back key also pauses and resumes, so it is used sparingly: the round must get time to end.
void Player::leave(GameScene& round) {
    if (stage.dice.chance(0.1))
        press(Key::Back);
    else if (round.backButton->isVisible())
        tapOn(*round.backButton);
}

void Player::tapAnyOf(const Nodes& nodes) {
    if (!nodes.empty())
        tapOn(*stage.dice.oneOf(nodes));
}

void Player::tapOn(const Node& node) {
    // The touch goes to a place and not to the node, so whatever lies on top there may take it.
    const Vec2 place = GameHarness::tapPlaceOf(node);
    const Size screen = stage.game.engine().visibleSize();
    if (!Rect{0, 0, screen.width, screen.height}.contains(place))
        return;
    const auto* button = dynamic_cast<const ShootButton*>(&node);
    stage.diary.note("taps " + (button ? button->getDefaultAnimation() + ' ' : "") + "at " +
                     std::to_string(static_cast<int>(place.x)) + ", " +
                     std::to_string(static_cast<int>(place.y)));
    stage.game.engine().postTouch(place);
}

void Player::tapAnywhere() {
    // A finger can land on the bars beside a resized window.
    const auto along = [this](float side) {
        // On a side of 800 this gives -40 to 840, a twentieth beyond either edge.
        return side * static_cast<float>(stage.dice.between(-50, 1050)) / 1000;
    };
    const Size screen = stage.game.engine().visibleSize();
    stage.diary.note("taps anywhere");
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler. As
    // arguments of a plain call the two draws could swap.
    stage.game.engine().postTouch({along(screen.width), along(screen.height)});
}

void Player::press(Key key) {
    stage.diary.note(key == Key::Back ? "presses back" : "presses menu");
    stage.game.engine().postKeyRelease(key);
}

} // namespace soak
