/*
 * Pays out free gifts, streak days and kill rewards, and offers a video that doubles the coins.
 * The coins are added before the popup appears, and pendingRewardCoins holds the amount that a
 * watched video pays a second time. runningVideo notes which video was started, so that a failure
 * can pick up the right path. Callbacks on the popups then lead on to the scene change, the reward
 * bar or the question about alerts.
 */
#include "game/app/GameApp.h"

#include "engine/core/Engine.h"
#include "game/app/StreakPanel.h"
#include "game/app/UpCalls.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

#include <utility>

namespace quorrin {
namespace {

using engine::Engine;
using Callback = std::function<void()>;

constexpr int streakPanelDepth = 6000;

/// How the popups of one kind of coin reward read.
struct RewardKind {
    const char* titleKey;
    const char* offerKey;
    const char* doubledKey;
    const char* icon;
    bool holdsRewardBar;
};

constexpr auto coinsIcon = "bonusRoundIcon.png";
// clang-format off
constexpr RewardKind freeGift  {"FREE_GIFT_TITLE", "FREE_GIFT_BODY2", "FREE_GIFT_DOUBLED", "freeGiftIcon.png", false};
constexpr RewardKind streakDay {"STREAK_TITLE",    "STREAK_DOUBLE",   "STREAK_DOUBLED",    coinsIcon,          false};
constexpr RewardKind killReward{"QUEST_REWARD",    "STREAK_DOUBLE",   "STREAK_DOUBLED",    coinsIcon,          true};
// clang-format on

std::string coinsText(int amount) {
    return localised("GOT_X_COINS", amount);
}

// Fills in what all popups of one kind share. Title, sound and the reward bar flag are overwritten
// here, so setting them in the request has no effect.
void queueRewardPopup(const RewardKind& kind, PopupRequest request) {
    request.title = localised(kind.titleKey);
    request.sound = "coinsAwarded";
    request.isRewardBarPopup = kind.holdsRewardBar;
    queuePopup(std::move(request));
}

void announceCoins(const RewardKind& kind, int amount, Callback next) {
    queueRewardPopup(kind, {.layout = ButtonConfig::Reward,
                            .body = coinsText(amount),
                            .showItem = true,
                            .itemFrame = kind.icon,
                            .itemText = coinsText(amount),
                            .wrap = false,
                            .onFirst = std::move(next)});
}

void offerDoubling(const RewardKind& kind, int amount, Callback accepted, Callback declined) {
    queueRewardPopup(kind, {.layout = ButtonConfig::RewardOffer,
                            .body = coinsText(amount) + '\n' + localised(kind.offerKey),
                            .itemFrame = kind.icon,
                            .onFirst = std::move(accepted),
                            .onSecond = std::move(declined)});
}

void announceDoubling(const RewardKind& kind, Callback next) {
    queueRewardPopup(kind, {.layout = ButtonConfig::RewardDoubled,
                            .body = localised(kind.doubledKey),
                            .itemFrame = coinsIcon,
                            .onFirst = std::move(next)});
}

} // namespace

void GameApp::showStreakPanel(engine::Node& parent, int day, bool animate) {
    // This call also refills awardableGunIds, the list from which awardRandomGun draws when the
    // panel closes.
    const bool gunOnLastDay = hasGunsLeftToUnlock();
    streakRewardIsGun = gunOnLastDay && day == StreakPanel::days;
    auto* panel = engine::create<StreakPanel>(day, gunOnLastDay, animate);
    parent.addChild(panel, streakPanelDepth);
    openPanel = panel;

    // Coins are paid only when the panel is animated. The last day pays a gun instead while there
    // is one left to unlock, and coins once there is none.
    pendingRewardCoins = animate && !streakRewardIsGun ? StreakPanel::coinsOn(day) : 0;
    if (pendingRewardCoins > 0)
        addToCoins(pendingRewardCoins);
}

void GameApp::closeStreakPanel() {
    if (!openPanel)
        return;
    // openPanel is emptied first, so a repeated close returns at once and isShowingPopup no longer
    // counts the panel while the next popup is queued.
    auto& panel = static_cast<StreakPanel&>(*std::exchange(openPanel, {}).get());
    // The flag is set while the parent still holds the panel. Removal may destroy it, so nothing
    // touches the panel after that.
    panel.closed = true;
    panel.removeFromParent();

    // Any coins were added when the panel opened, so this only chooses what follows: the gun, the
    // offer to double, or the scene change. A panel that paid nothing simply closes.
    if (streakRewardIsGun)
        awardNewRandomGun();
    else if (pendingRewardCoins > 0 && CrossPlat::hasVideoAdStreak())
        showGiftPopup(pendingRewardCoins, true);
    else if (pendingRewardCoins > 0)
        finishedDailyStreak();
}

void GameApp::payLostStreakGun() {
    // The scene change that the panel held up is no business of the scene that follows.
    streakRewardIsGun = false;
    // With false the gun is awarded even when no layer is running, and no popup is made to lead to
    // a scene change.
    awardRandomGun(false);
}

void GameApp::finishedDailyStreak() {
    upcall::attemptSceneChange();
}

void GameApp::showGiftPopup(int amount, bool isStreak) {
    // watchedGiftRV serves both gift and streak videos and reads this flag to tell them apart.
    lastGiftWasStreak = isStreak;
    // No check for a video is made here for a streak, because closeStreakPanel has already made
    // it.
    if (isStreak) {
        offerDoubling(streakDay, amount, videoStarter(DoublingVideo::Streak),
                      upcall::attemptSceneChange);
    } else if (CrossPlat::hasVideoAdGift()) {
        offerDoubling(freeGift, amount, videoStarter(DoublingVideo::Gift), alertsQuestionIfDue());
    } else {
        // No video is on offer, so no amount may be left over for payRewardAgain.
        pendingRewardCoins = 0;
        announceCoins(freeGift, amount, alertsQuestionIfDue());
    }
}

void GameApp::showKillRewardCoinPopup(int amount) {
    addToCoins(amount);
    if (CrossPlat::hasVideoAdExp()) {
        pendingRewardCoins = amount;
        offerDoubling(killReward, amount, videoStarter(DoublingVideo::KillReward),
                      upcall::continueRewardBar);
    } else {
        pendingRewardCoins = 0;
        announceCoins(killReward, amount, upcall::continueRewardBar);
    }
}

void GameApp::showSetAlertsPopup() {
    queuePopup({.layout = ButtonConfig::IconChoices,
                .title = localised("SET_ALERT_TITLE"),
                .body = localised("SET_ALERT_BODY"),
                .itemFrame = "alertsIcon.png",
                .onFirst = [] { CrossPlat::setAlertsOn(true); },
                .onSecond = [] { CrossPlat::setAlertsOn(false); }});
}

Callback GameApp::alertsQuestionIfDue() {
    // claimFreeGift sets the new wait before it shows its popup, so this holds right after the
    // first gift, when the wait is the shortest one. After the second gift the wait is longer, and
    // the popup gets an empty callback.
    if (!hasClaimedOnlyFirstGift())
        return {};
    return [this] { showSetAlertsPopup(); };
}

Callback GameApp::videoStarter(DoublingVideo video) {
    return [this, video] {
        // Noted before the video is requested, because rewardedVideoFailed ignores a report that
        // comes while this is None.
        runningVideo = video;
        // Audio stays paused until payRewardAgain or rewardedVideoFailed resumes it.
        Engine::get().audio().pauseAll();
        if (video == DoublingVideo::Gift)
            CrossPlat::showVideoAdGift();
        else if (video == DoublingVideo::Streak)
            CrossPlat::showVideoAdStreak();
        else
            CrossPlat::showVideoAdExp();
    };
}

void GameApp::payRewardAgain() {
    runningVideo = DoublingVideo::None;
    Engine::get().audio().resumeAll();
    roundsSinceVideo = 1;
    // The amount is taken and replaced by 0, so a second report adds nothing. A gift of 45 was
    // paid once when it was claimed and is paid once more here, 90 in all.
    addToCoins(std::exchange(pendingRewardCoins, 0));
}

void GameApp::watchedGiftRV() {
    payRewardAgain();
    if (lastGiftWasStreak)
        announceDoubling(streakDay, upcall::attemptSceneChange);
    else
        announceDoubling(freeGift, alertsQuestionIfDue());
}

void GameApp::watchedExpRV() {
    payRewardAgain();
    announceDoubling(killReward, upcall::continueRewardBar);
}

void GameApp::watchedExtraLifeRV() {
    Engine::get().audio().resumeAll();
    Engine::get().resume();
    roundsSinceVideo = 1;
    upcall::grantExtraLife();
}

void GameApp::rewardedVideoFailed() {
    // Taking the value and leaving None makes a repeated failure report do nothing.
    const DoublingVideo video = std::exchange(runningVideo, DoublingVideo::None);
    if (video == DoublingVideo::None)
        return;
    Engine::get().audio().resumeAll();
    // Only the second payment is dropped; the coins paid at the start stay with the player.
    pendingRewardCoins = 0;
    // The reward bar and the streak's scene change were waiting for the video and must go on
    // without it. A plain gift held nothing up.
    if (video == DoublingVideo::KillReward)
        upcall::continueRewardBar();
    else if (video == DoublingVideo::Streak)
        finishedDailyStreak();
}

} // namespace quorrin
