/*
 * Writes the final score and, below it, rows for the best score, the world rank and the average
 * reaction time. Helpers size, place and cap each label and put it on the fade-in list, and
 * addRowLabel also adds it to the scene. Sizes derive from the results title and panel, which must
 * be built first. Building the rows also stores a new best score, and the last heading is returned
 * so that the reward bar can be lined up with it.
 */
#include "game/gameplay/GameScene.h"

#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <span>

namespace quorrin {

using namespace engine;

namespace {

constexpr float finalScoreY = 0.735f; ///< Of the screen's height.
constexpr Color bestColour{0, 189, 22};
constexpr Color rankColour{42, 114, 245};

struct ResultRow {
    std::string heading;
    std::string value;
    Color colour;
    NodeTag tag{};
};

// Takes hundredths of a second: 65.4 gives 0.65 and the localised unit. Zero stands for no average
// and is shown as not available.
std::string reactionText(float hundredths) {
    if (hundredths <= 0)
        return localised("NA");
    std::array<char, 32> seconds{};
    std::snprintf(seconds.data(), seconds.size(), "%.2f ", hundredths / 100);
    return seconds.data() + localised("SECS");
}

/// How far apart headings and values stand, in widths of "SCORE:". Wordy languages get more room.
float columnSpread(std::span<const ResultRow> rows, std::string_view scoreWord) {
    // Counted in bytes, not letters, so a heading in multi-byte characters counts as longer.
    std::size_t longestHeading = 0;
    for (const ResultRow& row : rows)
        longestHeading = std::max(longestHeading, row.heading.size());

    // Each bound passed adds 0.1. A longest heading of 17 bytes passes 14 and 16, so with a score
    // word of 5 bytes the spread is 0.9, and 1.5 * 0.9 = 1.35 is returned.
    float spread = 0.7f;
    for (const std::size_t bytes : {14, 16, 18}) {
        if (longestHeading > bytes)
            spread += 0.1f;
    }
    // The result is multiplied by the width of this word, so a short word would otherwise draw the
    // columns together.
    if (scoreWord.size() < 5)
        spread += 0.1f;
    return 1.5f * spread;
}

void layOutRowLabel(Node& label, Vec2 place, Vec2 anchorAt, float size, float widest) {
    label.setAnchorPoint(anchorAt);
    label.setPosition(place);
    label.setScale(size);
    // Comes after setScale, which would undo the cap.
    capWidth(label, widest);
}

/// Of the screen's width.
float widestRowLabel(bool wideScreen) {
    return wideScreen ? 0.285f : 0.35f;
}

} // namespace

// Puts the label on the fade-in list but not into the scene, which is left to the caller.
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
    label->setHorizontalAlignment(alignment);
    layOutRowLabel(*label, place, anchorAt, size,
                   widestRowLabel(gameApp.is169Aspect()) * visibleSize.width);
    fadeIns.push_back(label);
    return label;
}

DoubleLabel* GameScene::addRowLabel(std::string_view text, Vec2 place, Color colour, float size,
                                    NodeList& fadeIns) {
    DoubleLabel* label = makeDoubleLabel(text, place, colour, TextAlignment::Left,
                                         anchor::middleLeft, size, fadeIns);
    addChild(label, RoundDepth::results);
    return label;
}

/// That of the final score. The rows below it are half as large.
float GameScene::rowScale() const {
    // At least 1, so that a title without height cannot cause a division by zero. A panel 500 high
    // and a line height of 100 give 0.22 * 500 / 100 = 1.1, or 0.88 with TTF.
    const float lineHeight = std::max(resultsTitle->getContentSize().height, 1.f);
    return (gameApp.useTtfFont ? 0.8f : 1) * 0.22f * resultsPanel.bounds.height / lineHeight;
}

void GameScene::addFinalScore(NodeList& fadeIns) {
    // Sized on five digits, so that every score is shown equally large.
    const Vec2 place{resultsPanel.bounds.centre().x, finalScoreY * visibleSize.height};
    DoubleLabel* line = addRowLabel("99999", place, RoundColour::score, rowScale(), fadeIns);
    // Replaces the left anchor set by addRowLabel, so that the score is centred on the panel.
    line->setAnchorPoint(anchor::middle);
    line->setString(scoreText());
}

const DoubleLabel& GameScene::addDetailRows(NodeList& fadeIns) {
    // Has to run before the rows are filled, since the reaction row reads averageReaction.
    calculateAverageTotalReaction();
    const std::array rows{
        ResultRow{localised("BEST"), std::to_string(updateBestScore()), bestColour},
        ResultRow{localised("WORLD_RANK"), localised("SEARCHING"), rankColour, RoundTag::RankLabel},
        ResultRow{localised("AVG_REACTION"), reactionText(averageReaction), Colour::flame},
    };

    const std::string scoreWord = localised("SCORE");
    // Takes the label that is made only for measuring, so that it is neither shown nor faded in.
    NodeList unseen;
    const float wordWidth = widthOf(
        *makeDoubleLabel(scoreWord + ':', {}, white, TextAlignment::Left, {}, rowScale(), unseen));
    const float spread = columnSpread(rows, scoreWord) * wordWidth;
    const float gap = 0.25f * heightOf(*resultsTitle);
    // On a screen 1000 wide, with a spread of 400 and a gap of 20, headings start at 500 - 20 -
    // 300 = 180 and values at 500 + 20 + 100 = 620.
    const float headingX = visibleSize.width / 2 - gap - 0.75f * spread;
    const float valueX = visibleSize.width / 2 + gap + 0.25f * spread;
    const float rowHeight = 0.5f * (gameApp.useTtfFont ? 1.05f : 1) * heightOf(*resultsTitle);
    const float size = rowScale() / 2;

    const DoubleLabel* heading = nullptr;
    float y = finalScoreY * visibleSize.height - 2 * rowHeight;
    for (const ResultRow& row : rows) {
        heading = addRowLabel(row.heading + ':', {headingX, y}, row.colour, size, fadeIns);
        // The tag on the rank value is how rankLabel() finds it, so it must be set before the
        // listener is added below.
        addRowLabel(row.value, {valueX, y}, row.colour, size, fadeIns)->setTag(row.tag);
        y -= rowHeight;
    }
    rankLabel()->addTouchListener([this](Vec2 location) { return rankLabelTapHandler(location); });
    return *heading;
}

// Stores the score only if it beats the old best and there is a key to store it under. The larger
// of the two is returned either way.
int GameScene::updateBestScore() {
    const int best = gameApp.store.getInt(bestScoreKey);
    if (score > best && !bestScoreKey.empty())
        gameApp.setNewBest(bestScoreKey, score);
    return std::max(best, score);
}

// Without reactions the average is 0, which avoids dividing by zero. Times of 40, 60 and 95 give
// 195 / 3 = 65.
void GameScene::calculateAverageTotalReaction() {
    const float total = std::accumulate(reactionTimes.begin(), reactionTimes.end(), 0.f);
    averageReaction = reactionTimes.empty() ? 0 : total / reactionTimes.size();
}

} // namespace quorrin
