/*
 * Animates a results bar that turns kills into prizes and saves what is left over. beginExp loads
 * the level and progress and calls checkExp, which works out one stretch of filling and moves the
 * counters on before the bar itself moves. A stretch that reaches the target ends in
 * awardRandomItem, and the item popup's answer returns to checkExp for the remaining kills; one
 * that falls short ends in finishExp. Meanwhile checkExpDots reads the bar's scale, so the dots
 * and the label follow the drawing and not the counters.
 */
#include "game/gameplay/KillRewardBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/SaturatedSum.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"

#include <algorithm>
#include <utility>

namespace quorrin {

using namespace engine;

namespace {

/// By level. The last holds for all later levels.
constexpr std::array targets{300, 400, 500, 600, 700};
constexpr int prizeCoins = 100;

// In seconds
constexpr float waitBeforeFilling = 1;
constexpr float secondsToFill = 2;
constexpr float waitBeforePrize = 1;
constexpr float waitBeforeFinish = 0.5f;
constexpr float dotPopTime = 0.15f;

struct Dot {
    float fraction; ///< How full the bar is when it appears.
    float x;        ///< Of the casing's width.
};
// At a target of 300 the dots appear at 75, 150 and 225 kills.
constexpr std::array dotPlaces{Dot{0.25f, 0.2735f}, Dot{0.5f, 0.5215f}, Dot{0.75f, 0.77f}};
constexpr int firstDotTag = 772905;

/// The bar's scale is turned back into kills; without this a whole number can come out one short.
constexpr float roundingAllowance = 0.01f;

constexpr auto coinsPrizeFrame = "GAMEOVERrewardCoins.png";
constexpr auto itemPrizeFrame = "GAMEOVERrewardItem.png";

/// Above the bar's own depth in the game layer. The dots lie in the game layer itself, over the
/// messages that rise over the results.
enum Depth { casingDepth = 0, barDepth = 1, prizeCasingDepth = 2, dotDepth = 5 };

} // namespace

KillRewardBar::KillRewardBar(bool ofMatches, const Placement& where,
                             std::function<void()> onFinished)
    : gameApp(GameApp::get()), isMultiplayer(ofMatches),
      levelKey(ofMatches ? SaveKey::onlineKillRewardLevel : SaveKey::killRewardLevel),
      progressKey(ofMatches ? SaveKey::onlineKillRewardProgress : SaveKey::killRewardProgress),
      placement(where), finished(std::move(onFinished)) {}

bool KillRewardBar::init() {
    addBar(addLabel());
    return true;
}

float KillRewardBar::addLabel() {
    nextRewardLabel = makeLabel2("NEXT REWARD: 100 KILLS", Colour::pink);
    nextRewardLabel->setScale(placement.textScale);
    const float height = nextRewardLabel->isTTF() ? nextRewardLabel->getContentSize().height
                                                  : heightOf(*nextRewardLabel);
    nextRewardLabel->setPosition(
        {placement.panel.centre().x, placement.y - placement.linesLower * height});
    addChild(nextRewardLabel);
    return nextRewardLabel->getPositionY() - height / 2;
}

void KillRewardBar::addBar(float labelBottom) {
    Sprite* casing = addSprite(*this, "GAMEOVERprogressCasing.png", {}, casingDepth);
    scaleToWidth(*casing, 0.6f * placement.panel.width);
    casing->setPosition({placement.panel.centre().x, labelBottom - 0.6f * heightOf(*casing)});
    const Rect box = casing->getBoundingBox();

    Sprite* prizeCasing = addSprite(*this, "GAMEOVERrewardCasing.png", {}, prizeCasingDepth);
    prizeCasing->setScale(casing->getScaleX());
    prizeCasing->setPosition({box.right() + 0.45f * widthOf(*prizeCasing), box.centre().y});
    rewardIcon = addSprite(*this, coinsPrizeFrame, prizeCasing->getPosition(), casingDepth);
    rewardIcon->setScale(0.65f * casing->getScaleX());

    rewardBar = addSprite(*this, "progressBarTexture.png", {}, barDepth);
    // Anchored at its left end, the bar grows to the right as its horizontal scale rises.
    rewardBar->setAnchorPoint(anchor::middleLeft);
    rewardBar->setPosition(box.centre() - Vec2{0.465f * box.width, 0.015f * heightOf(*rewardBar)});
    scaleToWidth(*rewardBar, 0.975f * box.width);
    // The horizontal scale of a full bar has to be kept before it is set to 0 below; checkExpDots
    // divides by it.
    rewardBarFullScale = rewardBar->getScaleX();
    scaleToHeight(*rewardBar, 0.2f * box.height);
    rewardBar->setScaleX(0);

    rewardDotScale = casing->getScaleX();
    // Worked out in this node's coordinates but used in the parent's, which agree while the bar
    // lies at the parent's origin.
    std::ranges::transform(dotPlaces, rewardDotPositions.begin(), [&](const Dot& dot) {
        return Vec2{box.x + dot.x * box.width, box.centre().y - 0.02f * box.height};
    });
}

void KillRewardBar::setOpacity(Opacity value) {
    Node::setOpacity(value);
    for (const auto& part : getChildren())
        part->setOpacity(value);
    // The dots are children of the parent, so the loop above does not reach them.
    for (int i = 0; i < std::ssize(dotPlaces); ++i) {
        if (Node* shown = dot(i))
            shown->setOpacity(value);
    }
}

Node* KillRewardBar::dot(int index) const {
    // Without a parent there can be no dots, and setOpacity may be called that early.
    return getParent() ? getParent()->getChildByTag(firstDotTag + index) : nullptr;
}

int KillRewardBar::getKillsTargetForLevel(int level) {
    // Level 2 gives 500, and level 9 stops at the last index, 4, for 700.
    return targets[std::min(static_cast<std::size_t>(level), targets.size() - 1)];
}

bool KillRewardBar::isItemPrize(int completedTargets) const {
    // Odd counts give an item, beginning with the first target, and even counts give coins; with
    // an empty thiefPool both give coins.
    return completedTargets % 2 != 0 && !gameApp.thiefPool.empty();
}

void KillRewardBar::beginExp(int kills) {
    rewardLevel = gameApp.store.getInt(levelKey);
    // The bar never saves more than this. From a damaged save it would pay prizes without end.
    rewardProgress = std::clamp(gameApp.store.getInt(progressKey), 0, targets.back());
    pendingRewardKills = kills;
    waiting = true;
    checkExp();
    schedule(&KillRewardBar::checkExpDots);
}

void KillRewardBar::checkExp() {
    // Reads and clears the flag in one step, so a second answer to the same popup ends here.
    if (!std::exchange(waiting, false))
        return;

    // rewardLevel has not gone up yet, so 1 is added to ask about the prize now being filled for.
    rewardIcon->setFrame(isItemPrize(saturatedSum(rewardLevel, 1)) ? itemPrizeFrame
                                                                   : coinsPrizeFrame);
    rewardTarget = getKillsTargetForLevel(rewardLevel);
    // With 250 saved and 120 new kills at level 0, total is 370 against 300: the bar fills from
    // 0.83 to 1, 70 kills stay pending and the level becomes 1. The next call fills from 0 to 70 /
    // 400 = 0.175 and finishes.
    const int total = rewardProgress + pendingRewardKills;
    const float from = static_cast<float>(rewardProgress) / rewardTarget;
    const float to = std::min(static_cast<float>(total) / rewardTarget, 1.f);
    const bool reached = total >= rewardTarget;
    if (reached) {
        pendingRewardKills = total - rewardTarget;
        rewardProgress = 0;
        rewardLevel = saturatedSum(rewardLevel, 1);
    }

    using namespace action;
    rewardBar->setScaleX(from * rewardBarFullScale);
    // The filling time follows the distance, so the bar moves at one speed: from 0.25 to 0.75
    // takes 1 s.
    rewardBar->runAction(sequence(
        delay(waitBeforeFilling),
        scaleTo(secondsToFill * (to - from), {to * rewardBarFullScale, rewardBar->getScaleY()}),
        reached ? after(waitBeforePrize, [this] { awardRandomItem(); })
                : after(waitBeforeFinish, [this] { finishExp(); })));
}

/// The dots that are up tell which quarters were passed, the `rewardBarLastFraction` of before.
void KillRewardBar::checkExpDots(float) {
    const float killsOnBar = rewardBar->getScaleX() / rewardBarFullScale * rewardTarget;
    for (int i = 0; i < std::ssize(dotPlaces); ++i) {
        const bool passed = killsOnBar + roundingAllowance >= dotPlaces[i].fraction * rewardTarget;
        // When the bar starts again from 0 for a new target, the old dots no longer pass and are
        // removed.
        Node* shown = dot(i);
        if (passed && !shown)
            addExpDot(i);
        else if (!passed && shown)
            shown->removeFromParent();
    }
    // The cast cuts off decimals: 199.9999 left would show as 199, and the allowance makes it 200.
    showKillsLeft(static_cast<int>(rewardTarget - killsOnBar + roundingAllowance));
}

void KillRewardBar::addExpDot(int index) {
    Sprite* shown = addSprite(*getParent(), "GAMEOVERprogressDot.png", rewardDotPositions[index],
                              getDepth() + dotDepth);
    shown->setTag(firstDotTag + index);
    shown->setScale(rewardDotScale);
    shown->setOpacity(getOpacity());
    shown->runAction(action::sequence(action::scaleTo(dotPopTime, 1.2f * rewardDotScale),
                                      action::scaleTo(dotPopTime, rewardDotScale)));
}

void KillRewardBar::showKillsLeft(int kills) {
    // killsLeftOnShow is empty at first, so the first call sets the text; later ones do so only
    // when the number changes.
    if (std::exchange(killsLeftOnShow, kills) == kills)
        return;
    nextRewardLabel->setString(localised("NEXT_REWARD") + ": " + std::to_string(kills) + ' ' +
                               localised(isMultiplayer ? "MULTI_KILLS" : "KILLS"));
}

void KillRewardBar::awardRandomItem() {
    // Set before the popup is made, as its answer calls checkExp, which would otherwise return at
    // once.
    waiting = true;
    // The target that the prize completes is saved with the prize, in the same flush: a game that
    // ends before the bar does must not give it again. The rest of the round's kills are saved only
    // when the bar has finished, like the kills of a round that adds no prize.
    saveProgress(rewardProgress);
    // checkExp has already raised rewardLevel, so no 1 is added here. If no item is awarded, coins
    // are given instead.
    if (const auto item = isItemPrize(rewardLevel) ? gameApp.awardThiefItem() : std::nullopt)
        randomItemPopup(*item);
    else
        gameApp.showKillRewardCoinPopup(prizeCoins);
    gameApp.store.flush();
}

void KillRewardBar::randomItemPopup(const StoreItemData& item) {
    queuePopup({.layout = ButtonConfig::CarryOn,
                .title = localised("QUEST_REWARD"),
                .body = localised("COMPLETED_EXP"),
                .showItem = true,
                .itemFrame = item.iconPath,
                .itemText = item.displayName,
                .awardsItem = true,
                .onFirst = [this] { rewardPopupClosed(); }});
    gameApp.addOwnedItem(item.bitType, item.bitMask);
    gameApp.addNewItem(item.bitType, item.bitMask);
}

void KillRewardBar::saveProgress(int killsOnBar) {
    gameApp.store.setInt(progressKey, killsOnBar);
    gameApp.store.setInt(levelKey, rewardLevel);
}

void KillRewardBar::finishExp() {
    // Short of a target both parts count, as in 250 + 20 = 270; after a prize rewardProgress is 0
    // and only the remainder is saved.
    saveProgress(rewardProgress + pendingRewardKills);
    gameApp.store.flush();
    finished();
}

} // namespace quorrin
