/*
 * Builds the results panel and times what appears on it. The frame and title come first, because
 * the coins, score, rows and reward bar take their size and place from them. What fades in at once
 * is gathered in one node list, while the buttons stay hidden. The kill reward bar starts later
 * and calls back into finishExp, which shows the buttons and schedules the achievement check.
 */
#include "game/gameplay/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/BgLayerColor.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/KillRewardBar.h"

namespace quorrin {

using namespace engine;

namespace {

// In seconds from when the panel is built
constexpr float backdropDelay = 2;
constexpr float offerDelay = 2;
constexpr float barDelay = 2.5f;

constexpr float backdropFadeTime = 1;
constexpr float fadeInTime = 0.5f;
constexpr float coinFadeInTime = 0.2f; ///< Faster than the letter that it hides.
/// Just before the buttons have faded in far enough to take a tap.
constexpr float achievementDelay = 0.45f;

} // namespace

void GameScene::fadeInWithResults(const NodeList& nodes) {
    for (Node* node : nodes) {
        node->setVisible(true);
        fadeInAfter(*node, resultsFadeInDelay, fadeInTime);
    }
}

// The C at the end only reserves room: showResultsCoin lays the coin sprite over the last letter.
std::string GameScene::coinsText(int amount) {
    return std::to_string(amount) + "  C";
}

// The right end of the panel's top edge, raised by 0.35 of the title's height. Both the panel and
// the title must exist.
Vec2 GameScene::roundCoinsPlace() const {
    return {resultsPanel.bounds.right(),
            resultsPanel.bounds.top() + 0.35f * heightOf(*resultsTitle)};
}

void GameScene::showResultsCoin(const Label& label, float share) {
    scaleToHeight(*coinSprite, share * heightOf(label));
    placeOverLastLetter(*coinSprite, label);
    // Added again, so that at the label's depth it comes after the label.
    coinSprite->removeFromParent();
    addChild(coinSprite, RoundDepth::results);
    coinSprite->setVisible(true);
    fadeInAfter(*coinSprite, resultsFadeInDelay, coinFadeInTime);
}

void GameScene::createPanelGrid() {
    NodeList fadeIns;
    addResultsPanel(fadeIns);
    addResultsTitle(fadeIns);
    // Stays null in multiplayer, which has no coins, score or rows. The reward bar then falls back
    // on a place of its own.
    const DoubleLabel* lastRow = nullptr;
    if (!isMultiplayer) {
        addRoundCoins(fadeIns);
        addFinalScore(fadeIns);
        lastRow = &addDetailRows(fadeIns);
    }
    // The buttons are kept out of fadeIns, or they would appear before the reward bar has
    // finished.
    addResultsButtons();
    addRewardBar(lastRow, fadeIns);
    fadeInWithResults(fadeIns);

    using namespace action;
    // Made transparent first, so that show() does not flash it at full strength. The fade starts
    // at 2 seconds and ends at 3.
    pauseOverlay->setOpacity(0);
    pauseOverlay->runAction(sequence(delay(backdropDelay), show(), fadeIn(backdropFadeTime)));
    // The second delay counts from the end of the first, so the bar starts at 2 + 0.5 = 2.5
    // seconds.
    runAction(sequence(after(offerDelay, [this] { attemptShowInterstitial(); }),
                       after(barDelay - offerDelay, [this] { killRewardBar->beginExp(kills); })));
}

void GameScene::addResultsPanel(NodeList& fadeIns) {
    const int columns = gameApp.isiPadAspect() ? 12 : 13;
    const Size tile = TileFrame::tileSize();
    // Centres the grid on the screen: 13 columns start 6 tiles left of the middle, 12 columns 5.5
    // tiles. The rows are halved in the same way, upwards.
    const Vec2 firstTile =
        visibleSize.centre() +
        Vec2{-(columns - 1) * tile.width, (TileFrame::rows - 1) * tile.height} * 0.5f;
    resultsPanel =
        TileFrame::build(*this, RoundDepth::menu, firstTile, columns, RoundColour::alarm);
    fadeIns.insert(fadeIns.end(), resultsPanel.tiles.begin(), resultsPanel.tiles.end());
    fadeIns.insert(fadeIns.end(), resultsPanel.backings.begin(), resultsPanel.backings.end());
}

void GameScene::addResultsTitle(NodeList& fadeIns) {
    const bool battleRoyale = isMultiplayer && gameMode == Mode::BattleRoyale;
    const char* matchKey = battleRoyale ? "BROVER_TITLE" : "VSOVER_TITLE";
    resultsTitle =
        makeLabel(localised(isMultiplayer ? matchKey : "GAMEOVER_TITLE"), Colour::crimson);

    const float bitmapTiles = battleRoyale ? 1.45f : 1.5f;
    scaleToHeight(*resultsTitle,
                  (gameApp.useTtfFont ? 1.25f : bitmapTiles) * resultsPanel.tile.height);
    resultsTitle->setAnchorPoint({-0.025f, 0.1f});
    const float lift = gameApp.useTtfFont ? 0.1f * heightOf(*resultsTitle) : 0;
    resultsTitle->setPosition({resultsPanel.bounds.x, resultsPanel.bounds.top() + lift});

    const float widestOnTablet = 0.6f * visibleSize.width;
    const bool overlongOnTablet = gameApp.isiPadAspect() && widthOf(*resultsTitle) > widestOnTablet;
    // The cap may shrink the title, so it has to come before the coins and rows are measured
    // against it.
    capWidth(*resultsTitle, overlongOnTablet ? widestOnTablet : 0.5f * visibleSize.width);

    addChild(resultsTitle, RoundDepth::results, RoundTag::Title);
    fadeIns.push_back(resultsTitle);
}

void GameScene::addRoundCoins(NodeList& fadeIns) {
    const float titleHeight = heightOf(*resultsTitle);
    DoubleLabel2* sum =
        makeLabel2(coinsText(roundCoins), Colour::coinGold, white, TextKind::Bitmap);
    scaleToHeight(*sum, titleHeight);
    sum->setAnchorPoint(anchor::middleRight);
    sum->setPosition(roundCoinsPlace() + Vec2{0, gameApp.useTtfFont ? 0.1f * titleHeight : 0});
    addChild(sum, RoundDepth::results, RoundTag::RoundCoins);
    fadeIns.push_back(sum);
    showResultsCoin(*sum, gameApp.useTtfFont ? 0.825f : 0.725f);
}

void GameScene::addRewardBar(const DoubleLabel* lastRow, NodeList& fadeIns) {
    // Without rows the bar stands at 35% of the screen's height, with its text sized from the
    // title. With rows it starts from the last one, 1.5 lines lower and in slightly smaller text.
    KillRewardBar::Placement placement{.panel = resultsPanel.bounds,
                                       .textScale = 0.4f * resultsTitle->getScaleX(),
                                       .y = 0.35f * visibleSize.height};
    if (lastRow) {
        placement.textScale = 0.9f * lastRow->getScaleX();
        placement.y = lastRow->getPositionY();
        placement.linesLower = 1.5f;
    }
    killRewardBar = create<KillRewardBar>(isMultiplayer, placement, [this] { finishExp(); });
    addChild(killRewardBar, RoundDepth::results);
    fadeIns.push_back(killRewardBar);
}

// Does nothing until the bar has been created.
void GameScene::checkExp() {
    if (killRewardBar)
        killRewardBar->checkExp();
}

// Called by the reward bar. The list also holds the captions and icons of the reward button, so
// they fade in together with it.
void GameScene::finishExp() {
    for (Node* node : resultsButtons) {
        node->setVisible(true);
        node->runAction(action::fadeIn(fadeInTime));
    }
    scheduleOnce(&GameScene::achievementCheck, achievementDelay);
}

} // namespace quorrin
