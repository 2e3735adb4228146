/*
 * Turns the number of players left at the player's death into a place, a coin bonus and saved
 * statistics. enemyFiredPart2 builds the result screen on top of the basic round's and collects in
 * fadeIns whatever is to appear gradually; showResult then writes the place into the rank line and
 * stores it. All of it reads playersRemaining, which includes the local player, so being shot with
 * 12 left means twelfth place. The count must therefore not change after the shot.
 */
#include "game/matches/BRScene.h"

#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/app/ShootButton.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

void BRScene::enemyFiredPart2(float seconds) {
    GameScene::enemyFiredPart2(seconds);
    addToScore(0);

    const int bonus = match_rules::rankBonus(playersRemaining);
    NodeList fadeIns;
    placeRankLine();
    // Has to come before the bonus joins roundCoins, because the first row shows what the score
    // alone earned. With 12 coins and a bonus of 30, the rows read 12 and 30, and
    // addCoinsWithBonus then shows 42.
    addResultRows(bonus, fadeIns);
    gameApp.addToCoins(bonus);
    roundCoins += bonus;
    addCoinsWithBonus(fadeIns);
    finishResultScreen(std::move(fadeIns));
}

void BRScene::placeRankLine() {
    prepareRankLine();
    scaleToHeight(*centreLabel, 0.85f * heightOf(*backButton));
    // Measured before the label is enlarged, while the last term of the position uses the enlarged
    // height. With a button 100 high the label goes from 85 to 102, and the TrueType line ends up
    // 63.75 + 7.65 below the 0.735 mark.
    const float drop = (gameApp.useTtfFont ? 0.75f : 0.5f) * heightOf(*centreLabel);
    scaleBy(*centreLabel, 1.2f);
    centreLabel->setPosition({visibleSize.width / 2, 0.735f * visibleSize.height - drop -
                                                         0.075f * heightOf(*centreLabel)});
}

// Two rows of a bill, level with the back button: what the score earned, and what the place adds.
void BRScene::addResultRows(int bonus, NodeList& fadeIns) {
    const auto add = [&](std::string_view text, Color colour, Vec2 anchorAt, float size) {
        auto* label =
            makeDoubleLabel(text, {}, colour, TextAlignment::Left, anchorAt, size, fadeIns);
        addChild(label, RoundDepth::results);
        return label;
    };
    const Rect button = backButton->getBoundingBox();
    // Made at scale 1 and then fitted to half the button's height; the scale that results is
    // handed to the other four labels, so that the rows match.
    auto* caption = add(localised("SCORE") + ':', RoundColour::score, anchor::middleLeft, 1);
    scaleToHeight(*caption, 0.5f * button.height);
    const float size = caption->getScaleX();
    auto* points = add(std::to_string(score), RoundColour::score, anchor::middle, size);
    auto* earned = add(coinsText(roundCoins), RoundColour::score, anchor::middleRight, size);
    auto* bonusCaption =
        add(localised("BR_RANKBONUS") + ':', Colour::blue, anchor::middleLeft, size);
    auto* added = add(coinsText(bonus), Colour::blue, anchor::middleRight, size);

    // The bill grows wider where a long score would run into its coins.
    constexpr float pointsAt = 0.575f;
    // Room needed to the right of the score's centre: half the score, a gap of half its height,
    // and the coins. The bill has 0.425 of its width there. If 160 is needed and the button is 100
    // wide, the usual 350 offers only 148.75, so the bill grows to about 376.
    const float afterPoints = widthOf(*points) / 2 + 0.5f * heightOf(*points) + widthOf(*earned);
    const float width = std::max(3.5f * button.width, afterPoints / (1 - pointsAt));
    const float left = (visibleSize.width - width) / 2;
    const float scoreY = backButton->getPositionY() + 0.35f * button.height;
    // For a button 100 high, the rows lie 35 above and 20 below its position.
    const float bonusY = scoreY - 1.1f * heightOf(*caption);
    caption->setPosition({left, scoreY});
    points->setPosition({left + pointsAt * width, scoreY});
    earned->setPosition({left + width, scoreY});
    bonusCaption->setPosition({left, bonusY});
    added->setPosition({left + width, bonusY});

    // The coins come last, when both amounts have their final scale and position.
    for (const DoubleLabel* amount : {earned, added})
        fadeIns.push_back(addResultCoin(*amount, 0.725f * (gameApp.useTtfFont ? 1.15f : 1)));
}

void BRScene::addCoinsWithBonus(NodeList& fadeIns) {
    const bool trueType = gameApp.useTtfFont;
    const Vec2 lift{0, trueType ? 0.075f * heightOf(*resultsTitle) : 0};
    addCoinTotal(*makeDoubleLabel2(coinsText(roundCoins), roundCoinsPlace() + lift,
                                   Colour::coinGold, TextAlignment::Right, anchor::middleRight,
                                   (trueType ? 0.8f : 1) * resultsTitle->getScaleX(), fadeIns,
                                   TextKind::Bitmap),
                 0.725f);
}

// The rank line is still waiting to fade in.
void BRScene::showResult(bool /*fade*/) {
    centreLabel->setString(localised("MATCH_RANK") + ": " +
                           localised("BRPLACE" + std::to_string(playersRemaining)));
    // Each call counts one more match as played, so this must happen once per round.
    recordPlace();
}

void BRScene::recordPlace() {
    KeyValueStore& store = gameApp.store;
    const int played = gameApp.addToStoredCount(SaveKey::battleRoyalesPlayed);
    // A lower place is better. With nothing valid stored, savedPlace gives the last place, so a
    // first match always sets the best: 37 stays 37. A later 50 would change only the last result.
    const int best = std::min(playersRemaining, savedPlace(SaveKey::bestBattleRoyalePlace));
    store.setInt(SaveKey::bestBattleRoyalePlace, best);
    store.setInt(SaveKey::lastBattleRoyalePlace, playersRemaining);
    store.flush();

    CrossPlat::setFirebaseUserProperty("BRMatchesPlayed", std::to_string(played));
    CrossPlat::setFirebaseUserProperty("BRBestResult", std::to_string(best));
}

int BRScene::savedPlace(const char* key) const {
    const int stored = gameApp.store.getInt(key);
    // Anything outside the range, such as 0, counts as no place at all. This keeps it from winning
    // the comparison for the best place.
    return stored >= 1 && stored <= match_rules::fullField ? stored : match_rules::fullField;
}

void BRScene::achievementCheck(float seconds) {
    // The remaining count serves as the place here too, whether or not it has been stored yet.
    gameApp.achievements.checkBRResult(playersRemaining);
    GameScene::achievementCheck(seconds);
}

} // namespace quorrin
