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

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace quorrin {

using namespace engine;

namespace {

constexpr float fadeInTime = 0.5f;
constexpr Color bestColour{0, 189, 22};
constexpr Color rankColour{42, 114, 245};

struct ResultRow {
    std::string heading;
    std::string value;
    Color colour;
    NodeTag tag{};
};

std::string reactionText(float hundredths) {
    if (hundredths <= 0)
        return localised("NA");
    std::array<char, 32> seconds{};
    std::snprintf(seconds.data(), seconds.size(), "%.2f ", hundredths / 100);
    return seconds.data() + localised("SECS");
}

/// How far apart headings and values stand, in widths of "SCORE:". Wordy languages get more room.
float columnSpread(std::size_t longestHeading, std::size_t scoreWord) {
    float spread = 0.7f;
    for (const std::size_t bytes : {14, 16, 18}) {
        if (longestHeading > bytes)
            spread += 0.1f;
    }
    if (scoreWord < 5)
        spread += 0.1f;
    return 1.5f * spread;
}

void layOutRowLabel(Node& label, Vec2 place, Vec2 anchorAt, float size, float widest) {
    label.setAnchorPoint(anchorAt);
    label.setPosition(place);
    label.setScale(size);
    capWidth(label, widest);
}

float widestRowLabel(bool wideScreen) {
    return wideScreen ? 0.285f : 0.35f;
}

} // namespace

DoubleLabel* GameScene::makeDoubleLabel(std::string_view text, Vec2 place, Color colour,
                                        TextAlignment alignment, Vec2 anchorAt, float size,
                                        NodeList& fadeIns) const {
    DoubleLabel* label = makeLabel(text, colour);
    label->setHorizontalAlignment(alignment);
    layOutRowLabel(*label, place, anchorAt, size,
                   widestRowLabel(gameApp.is169Aspect() || gameApp.isXAspect()) *
                       visibleSize.width);
    fadeIns.push_back(label);
    return label;
}

DoubleLabel2* GameScene::makeDoubleLabel2(std::string_view text, Vec2 place, Color colour,
                                          TextAlignment alignment, Vec2 anchorAt, float size,
                                          NodeList& fadeIns, TextKind kind) const {
    DoubleLabel2* label = makeLabel2(text, colour, white, kind);
    label->setAlignment(alignment);
    layOutRowLabel(*label, place, anchorAt, size,
                   widestRowLabel(gameApp.is169Aspect()) * visibleSize.width);
    fadeIns.push_back(label);
    return label;
}

void GameScene::fadeInWithResults(const NodeList& nodes) {
    for (Node* node : nodes) {
        node->setVisible(true);
        fadeInAfter(*node, resultsFadeInDelay, fadeInTime);
    }
}

std::string GameScene::coinsText(int amount) {
    return std::to_string(amount) + "  C";
}

Vec2 GameScene::roundCoinsPlace() const {
    return {resultsPanel.bounds.right(),
            resultsPanel.bounds.top() + 0.35f * heightOf(*resultsTitle)};
}

void GameScene::showResultsCoin(const Label& label, float share) {
    scaleToHeight(*coinSprite, share * heightOf(label));
    placeOverLastLetter(*coinSprite, label);
    coinSprite->setDepth(RoundDepth::results + 1);
    coinSprite->setVisible(true);
    fadeInAfter(*coinSprite, resultsFadeInDelay, 0.2f); // Faster than the letter that it hides.
}

void GameScene::createPanelGrid() {
    NodeList fadeIns;
    addResultsPanel(fadeIns);
    addResultsTitle(fadeIns);
    const DoubleLabel* lastRow = nullptr;
    if (!isMultiplayer) {
        addRoundCoins(fadeIns);
        lastRow = &addScoreRows(fadeIns);
    }
    addResultsButtons();
    addRewardBar(lastRow, fadeIns);
    fadeInWithResults(fadeIns);

    using namespace action;
    pauseOverlay->setOpacity(0);
    pauseOverlay->runAction(sequence(delay(2), show(), fadeIn(1)));
    runAction(sequence(after(2, [this] { attemptShowInterstitial(); }),
                       after(0.5f, [this] { rewardBar->beginExp(kills); })));
}

void GameScene::addResultsPanel(NodeList& fadeIns) {
    const int columns = gameApp.isiPadAspect() ? 12 : 13;
    const Size tile = TileFrame::tileSize();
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

const DoubleLabel& GameScene::addScoreRows(NodeList& fadeIns) {
    const auto addLabel = [&](std::string_view text, Vec2 place, Color colour, float size,
                              NodeTag role = {}) {
        DoubleLabel* label = makeDoubleLabel(text, place, colour, TextAlignment::Left,
                                             anchor::middleLeft, size, fadeIns);
        addChild(label, RoundDepth::results, role);
        return label;
    };
    const float titleHeight = heightOf(*resultsTitle);
    const float titleLineHeight = std::max(resultsTitle->getContentSize().height, 1.f);
    const float scoreScale =
        (gameApp.useTtfFont ? 0.8f : 1) * 0.22f * resultsPanel.bounds.height / titleLineHeight;
    const std::string scoreWord = localised("SCORE");
    float y = 0.735f * visibleSize.height;

    // Sized on five digits, so that every score is shown equally large.
    DoubleLabel* scoreLine =
        addLabel("99999", {resultsPanel.bounds.centre().x, y}, RoundColour::score, scoreScale);
    scoreLine->setAnchorPoint(anchor::middle);
    scoreLine->setString(scoreWord + ": " + std::to_string(score));

    const std::array rows{
        ResultRow{localised("BEST"), std::to_string(updateBestScore()), bestColour},
        ResultRow{localised("WORLD_RANK"), localised("SEARCHING"), rankColour, RoundTag::RankLabel},
        ResultRow{localised("AVG_REACTION"), reactionText(calculateAverageTotalReaction()),
                  Colour::flame},
    };
    std::size_t longestHeading = 0;
    for (const ResultRow& row : rows)
        longestHeading = std::max(longestHeading, row.heading.size());

    NodeList unseen;
    const float wordWidth = widthOf(
        *makeDoubleLabel(scoreWord + ':', {}, white, TextAlignment::Left, {}, scoreScale, unseen));
    const float spread = columnSpread(longestHeading, scoreWord.size()) * wordWidth;
    const float gap = 0.25f * titleHeight;
    const float rowHeight = 0.5f * (gameApp.useTtfFont ? 1.05f : 1) * titleHeight;

    const DoubleLabel* heading = nullptr;
    y -= rowHeight;
    for (const ResultRow& row : rows) {
        y -= rowHeight;
        heading = addLabel(row.heading + ':', {visibleSize.width / 2 - gap - 0.75f * spread, y},
                           row.colour, scoreScale / 2);
        addLabel(row.value, {visibleSize.width / 2 + gap + 0.25f * spread, y}, row.colour,
                 scoreScale / 2, row.tag);
    }
    rankLabel()->addTouchListener([this](Vec2 location) { return rankLabelTapHandler(location); });
    return *heading;
}

int GameScene::updateBestScore() {
    const int best = gameApp.store.getInt(bestScoreKey);
    if (score > best && !bestScoreKey.empty())
        gameApp.setNewBest(bestScoreKey, score);
    return std::max(best, score);
}

float GameScene::calculateAverageTotalReaction() const {
    if (reactionTimes.empty())
        return 0;
    return std::accumulate(reactionTimes.begin(), reactionTimes.end(), 0.f) / reactionTimes.size();
}

void GameScene::addRewardBar(const DoubleLabel* lastRow, NodeList& fadeIns) {
    KillRewardBar::Placement placement{.panel = resultsPanel.bounds,
                                       .textScale = 0.4f * resultsTitle->getScaleX(),
                                       .y = 0.35f * visibleSize.height};
    if (lastRow) {
        placement.textScale = 0.9f * lastRow->getScaleX();
        placement.y = lastRow->getPositionY();
        placement.linesLower = 1.5f;
    }
    rewardBar = create<KillRewardBar>(isMultiplayer, placement, [this] { finishExp(); });
    addChild(rewardBar, RoundDepth::results);
    fadeIns.push_back(rewardBar);
}

void GameScene::checkExp() {
    if (rewardBar)
        rewardBar->checkExp();
}

void GameScene::finishExp() {
    for (Node* node : resultsButtons) {
        node->setVisible(true);
        node->runAction(action::fadeIn(fadeInTime));
    }
    // Just before the buttons have faded in far enough to take a tap.
    scheduleOnce(&GameScene::achievementCheck, 0.45f);
}

} // namespace quorrin
