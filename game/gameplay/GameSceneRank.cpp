/*
 * Looks up the player's world rank and shows it in the rank row of the results. A lookup clears
 * the old rank data, waits, shows a first answer and then polls, replacing the text once data for
 * this round's leaderboard has loaded. A late check cancels a running lookup, posts the score and
 * starts again.
 */
#include "game/gameplay/GameScene.h"

#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;

namespace {

/// Gives the score time to reach the leaderboard.
constexpr float lookupDelay = 5;
constexpr float pollInterval = 1;

std::string rankText(const RankData& data) {
    if (data.leaderboard.starts_with("ERROR"))
        return localised("ERROR_TITLE");
    return data.rank == RankData::unranked ? localised("NA") : std::to_string(data.rank);
}

} // namespace

DoubleLabel* GameScene::rankLabel() const {
    return getChildByTag<DoubleLabel>(RoundTag::RankLabel);
}

void GameScene::beginRankLookup() {
    gameApp.gameCenter->clearCurrentRankData();
    scheduleOnce(&GameScene::checkRankInitial, lookupDelay);
}

void GameScene::checkRankInitial(float) {
    rankLabel()->setString(gameApp.gameCenter->getRankForLeaderboard(leaderboardId));
    schedule(&GameScene::checkRank, pollInterval);
}

void GameScene::checkRank(float) {
    const RankData data = gameApp.gameCenter->getCurrentRankData();
    // Data that is still loading or belongs to another leaderboard leaves the text as it is.
    if (data.rank != RankData::notLoaded && data.leaderboard == leaderboardId)
        rankLabel()->setString(rankText(data));
}

void GameScene::lateCheckRank() {
    if (isMultiplayer || !rankLabel())
        return;
    rankLabel()->setString(localised("SEARCHING"));
    // Both timers must stop, or an old poll could overwrite the searching text.
    unschedule(&GameScene::checkRank);
    unschedule(&GameScene::checkRankInitial);
    gameApp.gameCenter->postScore(leaderboardId, score);
    beginRankLookup();
}

bool GameScene::rankLabelTapHandler(Vec2 location) {
    // A tap counts only while the label shows the sign-in text.
    const Label& label = *rankLabel()->baseLabel;
    if (!isFullyShown(label) || !label.getBoundingBox().contains(location) ||
        label.getString() != localised("SIGN_IN"))
        return false;
    gameApp.gameCenter->showDashboard();
    return true;
}

} // namespace quorrin
