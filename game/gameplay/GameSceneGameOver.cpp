#include "game/gameplay/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameApp.h"
#include "game/app/ShootButton.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/PlayerCharacter.h"

// From the enemy's shot to the end of the results:
//   0.0 s  play ends, and the score is posted
//   1.0 s  the results are built unseen, and the statistics are saved
//   3.0 s  the extra life is offered, which stops the clock until it is answered
//   3.5 s  the kill-reward bar starts; it waits at each prize
//   4.0 s  the results fade in
// When the bar has finished, the buttons appear and the achievements are checked.

namespace quorrin {

using namespace engine;

namespace {

constexpr float playerFallTime = 1;
constexpr int scoreForExtraLife = 150;
constexpr int coinsPerVideo = 25;
constexpr int roundsBeforeShareReminder = 10;
constexpr int scoreWorthSharing = 1000;

} // namespace

void GameScene::enemyFired(BasicEnemy* enemy) {
    stopAllActions();
    unscheduleAll();
    canShoot = false;
    roundOver = true;
    pauseButton->setVisible(false);

    gameApp.gameCenter->postScore(leaderboardId, score);
    CrossPlat::sendAnalyticsEvent("Gameplay", "PostGame", "CoinsEarned",
                                  roundCoins / coinMultiplier);
    CrossPlat::sendAnalyticsEvent("Gameplay", "PostGame", "Score", score);

    for (BasicEnemy* other : enemies) {
        if (other != enemy)
            other->gameover();
    }
    enemyFireSfx();
    player->shotBy(enemy->panel);
    scheduleOnce(&GameScene::enemyFiredPart2, playerFallTime);
}

void GameScene::enemyFireSfx() {
    gameApp.playSfx(weapon.enemyFireSound);
    if (weapon.playerHitSound)
        gameApp.playSfx(weapon.playerHitSound);
}

void GameScene::enemyFiredPart2(float) {
    createPanelGrid();
    lifetimeStats();
    if (!isMultiplayer)
        beginRankLookup();
}

void GameScene::lifetimeStats() {
    // A round carried on by an extra life is one game: its first part has counted the round, how
    // it was lost and the kills up to then.
    gameApp.addToStoredCount(SaveKey::lifetimeKills, kills - carriedKills.value_or(0));
    if (!carriedKills) {
        gameApp.addToStoredCount(isMultiplayer ? SaveKey::matchRounds
                                               : SaveKey::singlePlayerRounds);
        gameApp.addToStoredCount(lostByMisses ? SaveKey::roundsLostByMisses
                                              : SaveKey::roundsLostByShots);
    }
    gameApp.store.flush();
}

void GameScene::attemptShowInterstitial() {
    if (!gameApp.extraLifeOfferAvailable || isMultiplayer || score < scoreForExtraLife ||
        !CrossPlat::hasVideoAdExtraLife()) {
        gameApp.checkDailyStreak();
        return;
    }
    gameApp.extraLifeOfferAvailable = false;
    ZalvoPopup2* offer = queuePopup({.layout = ButtonConfig::VideoOffer,
                                     .title = localised("EXTRA_LIFE_TITLE"),
                                     .showItem = true,
                                     .itemFrame = "secondChanceIcon.png",
                                     .onFirst = [this] { yesToExtraLife(); },
                                     .onSecond = [this] { noToExtraLife(); }});
    // The pause holds every other popup, so none may stand before this one.
    gameApp.showPopupFirst(offer);
    Engine::get().pause();
}

void GameScene::yesToExtraLife() {
    // Until the host reports: the bar must not spend kills that may yet be carried on.
    Engine::get().pause();
    CrossPlat::showVideoAdExtraLife();
}

void GameScene::noToExtraLife() {
    attemptShowInterstitial();
}

void GameScene::watchedExtraLifeRV() {
    // A match offers no extra life: the report is for a round that an invitation has replaced.
    if (isMultiplayer)
        return;
    gameApp.savedScore = score;
    gameApp.savedKills = kills;
    gameApp.savedRoundCoins = roundCoins;
    gameApp.savedCoinBonus = coinBonusPoints;
    Engine::get().replaceScene(createScene());
}

void GameScene::didWatchVideoWithoutSkipping(float) {
    watchedVideo(false);
}

void GameScene::didWatchGiftVideo(float) {
    gameApp.watchedGiftRV();
}

void GameScene::didDismissAd(float) {
    Engine::get().resume();
}

void GameScene::watchedVideo(bool skipped) {
    if (skipped)
        return;
    gameApp.roundsSinceVideo = 0;
    payCoinsWithMessage(coinsPerVideo * baseCoinMultiplier);

    // The host may report before there is a results panel.
    if (Node* button = getChildByTag(RoundTag::EarnCoins))
        button->setVisible(false);
    if (auto* sum = getChildByTag<Label>(RoundTag::RoundCoins))
        sum->setString(coinsText(roundCoins));
}

void GameScene::achievementCheck(float) {
    ++gameApp.consecutiveGames;
    gameApp.achievements.checkAchievementsForGameover(weaponId, score);
    // The badge would draw the eye from the video.
    if (!getChildByTag(RoundTag::EarnCoins) && gameApp.areThereNewClothingItems())
        getChildByTag<ShootButton>(RoundTag::Customise)->addNewLabel();
    awardThiefItems();
    queueOneOffPopups();
    resultsComplete = true;
}

void GameScene::awardThiefItems() {
    const auto award = [this](const std::optional<StoreItemData>& item, const char* titleKey) {
        if (item) {
            gameApp.achievements.awardItem(localised(titleKey), localised("DROPPED_BY_THIEF"),
                                           item->iconPath, item->displayName, item->bitType,
                                           item->bitMask);
        }
    };
    for (int i = 0; i < thiefItemDrops; ++i)
        award(gameApp.awardThiefItem(), "THIEF_ITEM_TITLE");
    for (int i = 0; i < rareThiefItemDrops; ++i)
        award(gameApp.awardRareThiefItem(), "RARE_THIEF_ITEM_TITLE");
}

void GameScene::queueOneOffPopups() {
    const int rounds = gameApp.getLifetimeCombinedRounds();
    if (rounds == 1) {
        queuePopup({.layout = ButtonConfig::IconNotice,
                    .title = localised("ROUND_COMPLETE_TITLE"),
                    .body = localised("PLAY_AGAIN_BODY"),
                    .itemFrame = "playAgainIcon.png",
                    .sound = "thiefItem"});
    } else if (rounds > roundsBeforeShareReminder && score > scoreWorthSharing &&
               !gameApp.store.getBool(SaveKey::shareReminderShown)) {
        gameApp.store.setBool(SaveKey::shareReminderShown, true);
        gameApp.store.flush();
        queuePopup({.layout = ButtonConfig::IconNotice,
                    .title = localised("NICE_SCORE_TITLE"),
                    .body = localised("USE_SHARE_BODY"),
                    .itemFrame = "shareDroidicon.png"});
    }
}

} // namespace quorrin
