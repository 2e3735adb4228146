/*
 * Starts rounds and plays them, either shot by shot on chosen panels or through an AutoPlayer that
 * gets a turn before each frame. The round is looked up from the running scene whenever it is
 * needed, so a reference to an old one is not kept here. Play can begin once shooting is allowed
 * and the tutorial is over. A test that wants to choose its enemies stops the waves first and then
 * brings them in itself.
 */
#include "tests/support/GameHarness.h"

#include "game/app/ShootButton.h"
#include "game/app/ZalvoPopup2.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/GameScene.h"
#include "tests/support/AutoPlayer.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

namespace {

/// After the frame that delivers a tap, until its shot has been resolved.
constexpr int framesUntilShot = 2;

// When several enemies match, the first in the round's order wins; noPanel means that none does.
template <class Test>
int findPanel(const GameScene& round, Test matches) {
    const auto found = std::ranges::find_if(round.enemies, matches);
    return found == round.enemies.end() ? noPanel : (*found)->panel;
}

} // namespace

GameScene& GameHarness::round() {
    GameScene* layer = GameScene::running();
    require(layer, "a round");
    return *layer;
}

// Weapon, tutorial and extra life are set before the scene is created, so that the new round
// begins with them. `Equipped` leaves the outfit as it is.
void GameHarness::enterRound(WeaponId weapon, bool withTutorial) {
    if (weapon != WeaponId::Equipped)
        app().outfit.weapon = weapon;
    app().showTutorial = withTutorial;
    app().resetExtraLife();
    engine().replaceScene(GameScene::createScene());
    step();
}

void GameHarness::startRound(WeaponId weapon) {
    enterRound(weapon, false);
    waitForWaves();
}

void GameHarness::waitForWaves() {
    require(waitUntil([this] { return round().canShoot && !round().tutorialActive; }),
            "the waves to begin");
}

void GameHarness::playTutorial() {
    playUntil([this] { return !round().tutorialActive; });
    waitForWaves();
}

void GameHarness::stopWaves() {
    // Enemies have timers of their own, so stopping the round's alone would let those already out
    // carry on.
    round().unscheduleAll();
    for (BasicEnemy* enemy : round().enemies) {
        enemy->unscheduleAll();
        enemy->reset();
    }
}

BasicEnemy& GameHarness::bringEnemy(int panel, bool thief) {
    // Takes the place in `enemies` for the panel number, and throws when there is no such place.
    BasicEnemy& enemy = *round().enemies.at(panel);
    enemy.makeThief(thief);
    enemy.spawnIn();
    return enemy;
}

int GameHarness::waitForEnemy() {
    const auto target = [this] {
        return findPanel(round(), [](const BasicEnemy* enemy) {
            // An enemy whose laser death is pending is passed over even while it can be hit, so
            // the caller gets one that still needs a shot.
            return enemy->canBeHit() && !enemy->laserDeathPending;
        });
    };
    require(waitUntil([&] { return target() != noPanel; }), "an enemy");
    // No frame runs between the end of the wait and this search, so it finds a target again.
    return target();
}

Vec2 GameHarness::panelCentre(int panel) {
    return round().tapPanels.at(panel)->getBoundingBox().centre();
}

void GameHarness::tapPanel(int panel) {
    tap(panelCentre(panel));
    step(framesUntilShot);
}

void GameHarness::tapPanels(int first, int second) {
    tapTogether({panelCentre(first), panelCentre(second)});
    step(framesUntilShot);
}

void GameHarness::missTimes(int times) {
    for (int miss = 0; miss < times; ++miss) {
        const int panel =
            findPanel(round(), [](const BasicEnemy* enemy) { return !enemy->isActive; });
        require(panel != noPanel, "an empty panel");
        // The panel was empty when chosen, but an enemy can appear there before the shot lands.
        // Taking `miss` back then cancels the loop's increment: 3 misses with one such kill take 4
        // shots.
        const int killsBefore = round().kills;
        tapPanel(panel);
        if (round().kills > killsBefore)
            --miss; // Somebody walked into the shot.
    }
}

void GameHarness::playUntil(const std::function<bool()>& done, double reactionSeconds,
                            double seconds) {
    AutoPlayer player(reactionSeconds);
    const auto doneOrPlay = [&] {
        // Comes before the check for the end of the round, so a goal that is reached by that very
        // end still counts.
        if (done())
            return true;
        require(!round().roundOver, "the player to survive");
        player.act(round());
        return false;
    };
    require(waitUntil(doneOrPlay, seconds), "the player to reach its goal");
}

void GameHarness::loseRound() {
    // Only lets time pass: with nobody shooting back, an enemy gets to fire.
    require(waitUntil([this] { return round().roundOver; }), "an enemy to fire");
}

void GameHarness::waitForResults() {
    const auto buttonsWork = [this] {
        return round().resultsComplete && isFullyShown(*round().backButton);
    };
    // Popups can come up before the results are complete or over them, so after each answer both
    // conditions are tested again. The loop ends with the buttons working and no popup on top.
    while (app().getTopPopup() || !buttonsWork()) {
        require(waitUntil([&] { return app().getTopPopup() || buttonsWork(); }), "the results");
        if (!app().getTopPopup())
            continue;
        // Declines where that is possible; a popup without a no button can only be answered with
        // yes.
        if (popup().noButton->isVisible())
            answerNo();
        else
            answerYes();
    }
}

} // namespace quorrin
