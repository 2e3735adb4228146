#include "game/bridge/GameCenterVantrel.h"

#include "game/bridge/CrossPlat.h"
#include "game/bridge/HostCalls.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using hostClass::activity;
using hostClass::room;

bool GameCenterVantrel::isLoggedIn() {
    return askHost<bool>(activity, "getSignedIn").value_or(false);
}

bool GameCenterVantrel::showDashboard() {
    if (isLoggedIn())
        return true;

    if (CrossPlat::isNetworkOnline())
        tellHost(activity, "beginManualSignIn");
    else
        CrossPlat::showOfflineMessage();
    return false;
}

std::string GameCenterVantrel::getDisplayName() {
    return askHost<std::string>(activity, "getGpgsUsername").value_or("");
}

bool GameCenterVantrel::showAchievements() {
    return tellHost(activity, "showAchievements");
}

void GameCenterVantrel::postAchievement(std::string_view id, int percent) {
    tellHost(activity, "updateAchievement", id, percent);
}

bool GameCenterVantrel::showScores() {
    return tellHost(activity, "showLeaderboards");
}

void GameCenterVantrel::postScore(std::string_view board, int score) {
    tellHost(activity, "reportScore", board, score);
}

std::string GameCenterVantrel::getRankForLeaderboard(std::string_view board) {
    if (!isLoggedIn())
        return localised("SIGN_IN");

    rankLeaderboardId = board;
    tellHost(activity, "loadPlayerRank", board, true);
    return localised("SEARCHING");
}

RankData GameCenterVantrel::getCurrentRankData() {
    currentRankData = {askHost<int>(activity, "getLoadedRank").value_or(RankData::notLoaded),
                       rankLeaderboardId};
    return currentRankData;
}

void GameCenterVantrel::clearCurrentRankData() {
    currentRankData = {RankData::notLoaded, "null"};
}

void GameCenterVantrel::hostMatch() {
    tellHost(room, "hostMatch");
}

void GameCenterVantrel::sendMatchReady() {
    tellHost(room, "sendMatchReady");
}

void GameCenterVantrel::sendAvatar(const MatchAvatar& avatar) {
    tellHost(room, "sendAvatar", avatar.face, avatar.glasses, avatar.hair, avatar.hat, avatar.shoes,
             avatar.torso, avatar.weapon, avatar.wins);
}

void GameCenterVantrel::sendScore(int score, bool alive) {
    tellHost(room, "sendScore", score, alive);
}

void GameCenterVantrel::disconnectMatch() {
    tellHost(room, "disconnectMatch");
}

} // namespace quorrin
