/*
 * Passes sign-in, achievements, scores and match messages to the host. A rank takes two steps:
 * getRankForLeaderboard notes the board and starts the loading, and getCurrentRankData later asks
 * for the result and pairs it with that board. The match calls go through hasRoom first, so a host
 * without the room class is not called for them.
 */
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

// Opens no screen itself: true tells the caller to go on. A sign-in that has only been started
// still gives false.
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
    // Signed out, this returns before the board is noted, so the previously requested board stays
    // in place.
    if (!isLoggedIn())
        return localised("SIGN_IN");

    rankLeaderboardId = board;
    tellHost(activity, "loadPlayerRank", board, true);
    return localised("SEARCHING");
}

RankData GameCenterVantrel::getCurrentRankData() {
    // Without an answer the rank is notLoaded, -1.
    currentRankData = {askHost<int>(activity, "getLoadedRank").value_or(RankData::notLoaded),
                       rankLeaderboardId};
    return currentRankData;
}

void GameCenterVantrel::clearCurrentRankData() {
    currentRankData = {RankData::notLoaded, "null"};
}

bool GameCenterVantrel::hasRoom() {
    if (!roomFound) {
        Host* host = Host::current();
        // Without a host the answer is left open, so a later call looks again. Once a host has
        // answered, yes or no is kept for the life of this object.
        if (!host)
            return false;
        roomFound = host->hasClass(room);
    }
    return *roomFound;
}

void GameCenterVantrel::hostMatch() {
    if (hasRoom())
        tellHost(room, "hostMatch");
}

void GameCenterVantrel::sendMatchReady() {
    if (hasRoom())
        tellHost(room, "sendMatchReady");
}

void GameCenterVantrel::sendAvatar(const MatchAvatar& avatar) {
    if (hasRoom()) {
        // The host receives eight ints told apart only by position. Swapping two would still match
        // the signature (IIIIIIII)V and silently exchange their values.
        tellHost(room, "sendAvatar", avatar.face, avatar.glasses, avatar.hair, avatar.hat,
                 avatar.shoes, avatar.torso, avatar.weapon, avatar.wins);
    }
}

void GameCenterVantrel::sendScore(int score, bool alive) {
    if (hasRoom())
        tellHost(room, "sendScore", score, alive);
}

void GameCenterVantrel::disconnectMatch() {
    if (hasRoom())
        tellHost(room, "disconnectMatch");
}

} // namespace quorrin
