/*
 * Turns a kill into points, a rating animation and, for a thief, loot. countKill leads the way:
 * the reaction time is rated, its points are added to the score and the time is kept for the
 * average in the results. Points also fill two counters, one that brings extra thieves and one
 * that pays bonus coins. Coins paid here pass through payCoins, so the app's total and the round's
 * sum grow together.
 */
#include "game/gameplay/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"

#include <algorithm>
#include <limits>

namespace quorrin {

using namespace engine;

namespace {

struct Rating {
    float slowest; ///< In hundredths of a second.
    const char* animation;
    int points;
};

// Must stay ordered from fast to slow for the binary search. The infinite last bound ensures that
// a rating is always found.
constexpr std::array ratings{
    Rating{50, "perfect", 4},
    Rating{70, "great", 3},
    Rating{100, "good", 2},
    Rating{std::numeric_limits<float>::infinity(), "ok", 1},
};

/// Far less than a frame, and more than rounding adds to a kill that lies right on a bound.
constexpr float ratingTolerance = 0.01f;

/// Of the screen's height.
constexpr ByRow<float> reactionTagHeights{.top = 5.f / 6, .side = 0.45f, .bottom = 1.f / 6};

constexpr int pointsBeforeExtraThieves = 2000;
constexpr int pointsPerExtraThief = 1000;

} // namespace

void GameScene::countKill(const BasicEnemy& enemy) {
    ++kills;
    if (enemy.questTarget)
        ++questKills;
    showReactionLabelAndAddScore(enemy);
    if (enemy.isThief)
        killedThief(enemy.lootKind);
}

void GameScene::showReactionLabelAndAddScore(const BasicEnemy& enemy) {
    const float reaction = 100 * enemy.reactionTime;
    // Takes the first bound that is not below the reaction. A reaction of 60 passes 50 and stops
    // at 70, which earns 3 points, while 50.005 less the tolerance still counts as within 50.
    const Rating& rating =
        *std::ranges::lower_bound(ratings, reaction - ratingTolerance, {}, &Rating::slowest);
    addToScore(rating.points);
    reactionTimes.push_back(reaction);

    // The tags are reused in turn, so the one used longest ago is taken even if it is still
    // showing. Its opacity and pose are reset before the new animation starts.
    Skeleton* reactionTag = reactionTags[nextReactionTag];
    nextReactionTag = (nextReactionTag + 1) % reactionTags.size();
    reactionTag->setOpacity(opaque);
    reactionTag->setToSetupPose();
    reactionTag->setAnimation(0, rating.animation, false);
    reactionTag->setPosition({(isLeftPanel(enemy.panel) ? 0.25f : 0.75f) * visibleSize.width,
                              reactionTagHeights.of(enemy.panel) * visibleSize.height});
}

// Coins are paid at once, while items are only counted here.
void GameScene::killedThief(Loot lootKind) {
    switch (lootKind) {
    case Loot::Coins:
        payCoins(coinsPerThief * coinMultiplier); // The thief announces them as he falls.
        break;
    case Loot::Item:
        ++thiefItemDrops;
        break;
    case Loot::RareItem:
        ++rareThiefItemDrops;
        break;
    }
}

void GameScene::addToScore(int points) {
    score += points;
    scoreLabel->setString(scoreText());

    // Adds at most one thief per call. From 1999, 4 points make 2003: a thief is added and 1003
    // remain, so the next one comes after another 998 points.
    thiefBonusPoints += points;
    if (thiefBonusPoints > pointsBeforeExtraThieves) {
        thiefBonusPoints -= pointsPerExtraThief;
        ++extraThieves;
    }
    coinBonusPoints += points;
    if (coinBonusPoints >= pointsPerBonus) {
        // Only the price of the bonus is taken off, so surplus points count towards the next one.
        coinBonusPoints -= pointsPerBonus;
        addToCoins(coinsPerBonus);
        gameApp.playSfx("coinsAwarded");
    }
}

std::string GameScene::scoreText() const {
    return localised("SCORE") + ": " + std::to_string(score);
}

void GameScene::payCoins(int amount) {
    gameApp.addToCoins(amount);
    roundCoins += amount;
}

void GameScene::payCoinsWithMessage(int amount) {
    payCoins(amount);
    addFloatingLabel(localised("GOT_X_COINS", amount), RoundColour::coinMessage, false);
}

// Applies the multiplier, which payCoins and payCoinsWithMessage do not: they expect the final
// amount.
void GameScene::addToCoins(int amount) {
    payCoinsWithMessage(amount * coinMultiplier);
}

void GameScene::addFloatingLabel(std::string_view text, Color colour, bool staysLong) {
    DoubleLabel2* label = makeLabel2(text, colour, white, kindThatShows(text));
    scaleToHeight(*label, (gameApp.useTtfFont ? 0.1f : 0.125f) * hudScale * visibleSize.height);
    capWidth(*label, 0.9f * visibleSize.width);
    label->setAnchorPoint(anchor::middleTop);
    // Hangs by its top from the bottom edge of the screen, so it starts out of sight and rises
    // into view.
    label->setPosition({visibleSize.width / 2, 0});
    addChild(label, roundOver ? RoundDepth::overResults : RoundDepth::hud);

    using namespace action;
    constexpr float fadeTime = 0.5f;
    const float seconds = staysLong ? 2 : 1.5f;
    const Vec2 top{visibleSize.width / 2, 0.3f * visibleSize.height};
    // The fade fills the last half second of the rise, from 1 to 1.5 seconds or from 1.5 to 2. The
    // label then removes itself, so that old messages do not pile up.
    label->runAction(sequence(together(easeOut(moveTo(seconds, top), 5),
                                       sequence(delay(seconds - fadeTime), fadeOut(fadeTime))),
                              call([label] { removeNode(*label); })));
}

void GameScene::addThiefItemIcon(bool rare) {
    Sprite* icon = addSprite(*this, rare ? "thiefItemIconRare.png" : "thiefItemIcon.png",
                             scoreLabel->getPosition(), RoundDepth::hud);
    scaleToHeight(*icon, 0.7f * heightOf(*scoreLabel));
    const auto before = static_cast<float>(thiefItemIcons.size());
    // Later icons stand further left. With a score label 200 wide and icons 40 wide, the third one
    // is moved by -150 - 96 = -246.
    shift(*icon, {-0.75f * widthOf(*scoreLabel) - 1.2f * widthOf(*icon) * before, 0});
    thiefItemIcons.push_back(icon);

    using namespace action;
    // Kept before the scale drops to 0, because the animation overshoots, undershoots and then
    // settles at this size. The width above also had to be read before that.
    const float size = icon->getScaleX();
    icon->setScale(0);
    icon->runAction(sequence(delay(1.25f), scaleTo(0.25f, 1.1f * size), scaleTo(0.25f, 0.9f * size),
                             scaleTo(0.15f, size)));
}

} // namespace quorrin
