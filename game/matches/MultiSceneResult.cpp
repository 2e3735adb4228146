/*
 * Builds the result screen of an online round in two stages. enemyFiredPart2() lays out the rank
 * line with its hourglass, the player's own score and coins, and the opponents' rows while the
 * place is still open. showResult() then pays the coins for the place and puts the place where the
 * hourglass stood. The second stage takes position, scale, colour and depth from centreLabel and
 * hourglass, so the rank line has to be laid out first.
 */
#include "game/matches/MultiScene.h"

#include "engine/skeleton/Skeleton.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;

void MultiScene::enemyFiredPart2(float seconds) {
    GameScene::enemyFiredPart2(seconds);
    addToScore(0); // Tells the others that this round is over.

    // Gathers the nodes that finishResultScreen() receives; addOwnScore() passes the list on to
    // the helpers that make its labels.
    NodeList fadeIns{hourglass};
    addRankLine();
    addOwnScore(fadeIns);
    for (const OpponentScoreStruct& row : opponents())
        fadeIns.insert(fadeIns.end(), {row.nameLabel, row.statusLabel});
    finishResultScreen(std::move(fadeIns));
}

// An hourglass stands where the place will be.
void MultiScene::addRankLine() {
    prepareRankLine();
    scaleToHeight(*centreLabel, 0.15f * visibleSize.height);
    // The cap comes before the final shrink, so the label ends up at most 0.28 of the screen's
    // width in the wide layout and 0.36 otherwise.
    capWidth(*centreLabel, (gameApp.isWideLayout() ? 0.35f : 0.45f) * visibleSize.width);
    scaleBy(*centreLabel, 0.8f);

    const float height = heightOf(*centreLabel);
    const float drop =
        centreLabel->isTTF() ? 2.5f * centreLabel->getContentSize().height : 1.5f * height;
    // Two players need no extra room. Four lower the line by 0.02 of the screen's height, which is
    // 20 on a screen 1000 high.
    const float roomForRows = 0.01f * static_cast<float>(playerCount() - 2) * visibleSize.height;
    centreLabel->setPosition(
        {0.525f * visibleSize.width - 1.5f * height, opponentRowsY() - roomForRows - drop});

    hourglass->setAnimation(0, "hourglass", true);
    scaleToHeight(*hourglass, height);
    hourglass->setPosition(centreLabel->getPosition() +
                           Vec2{widthOf(*centreLabel) / 2 + 0.675f * widthOf(*hourglass), 0});
}

void MultiScene::addOwnScore(NodeList& fadeIns) {
    const bool trueType = gameApp.useTtfFont;
    // Dividing by the title's unscaled height turns a wanted height into a scale: a panel 400 high
    // and a title of 50 give 2.2, or 1.76 with a TrueType font.
    const float size = (trueType ? 0.8f : 1) * 0.275f * resultsPanel.bounds.height /
                       resultsTitle->getContentSize().height;
    addChild(makeDoubleLabel(localised("SCORE") + ": " + std::to_string(score),
                             {visibleSize.width / 2, 0.735f * visibleSize.height},
                             RoundColour::score, TextAlignment::Centre, anchor::middle, size,
                             fadeIns),
             RoundDepth::results);

    addCoinTotal(*makeDoubleLabel2(coinsText(roundCoins), roundCoinsPlace(), Colour::coinGold,
                                   TextAlignment::Right, anchor::middleRight,
                                   resultsTitle->getScaleX(), fadeIns, TextKind::ByLanguage),
                 trueType ? 0.825f : 0.725f);
}

void MultiScene::showResult(bool fade) {
    const int coins = match_rules::placeCoins(playerCount(), place, score) * baseCoinMultiplier;
    if (coins > 0)
        gameApp.addToCoins(coins);
    gameApp.addToLifetimeMulti(place);

    // Places count from 0, the winner. Coins are paid above for whichever place earns them, but
    // shown for the winner alone: 50 coins add " +50 C", where the C is there for the coin to
    // cover.
    const bool showsCoins = place == 0 && coins > 0;
    addResultLabel(placeText(place) + (showsCoins ? " +" + std::to_string(coins) + " C" : ""));
    NodeList shown{resultLabel};
    if (showsCoins)
        shown.push_back(addResultCoin(*resultLabel, 0.725f));

    hourglass->setVisible(false);
    // Hiding alone would leave the looping animation on its track.
    hourglass->clearTracks();
    if (fade)
        fadeInWithResults(shown);
}

void MultiScene::addResultLabel(std::string_view text) {
    resultLabel = makeLabel(text, centreLabel->getColor());
    resultLabel->setScale(centreLabel->getScaleX());
    // Anchored at its left, the text grows to the right from the hourglass's place, however long
    // the place and the coins make it.
    resultLabel->setAnchorPoint(anchor::bottomLeft);
    resultLabel->setPosition(
        {hourglass->getPositionX() - 0.25f * heightOf(*resultLabel), centreLabel->getPositionY()});
    addChild(resultLabel, hourglass->getDepth(), resultLabelTag);
}

} // namespace quorrin
