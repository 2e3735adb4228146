#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorrin {

/// The player's place on a leaderboard, as far as the host has loaded it.
struct RankData {
    static constexpr int notLoaded = -1;
    static constexpr int unranked = -100;

    int rank = 0;
    std::string leaderboard;
};

/// A player's outfit and record, in the order in which they travel between the devices.
struct MatchAvatar {
    int face = 0;
    int glasses = 0;
    int hair = 0;
    int hat = 0;
    int shoes = 0;
    int torso = 0;
    int weapon = 0;
    int wins = 0;
};

/// The client of the host's games service: sign-in, achievements, leaderboards and the online room.
class GameCenterVantrel {
public:
    static constexpr int achieved = 100; ///< The percentage that completes an achievement.

    // Signing in is the host's business; the client keeps no state of it.
    void login() {}
    bool isLoggedIn();
    /// True when signed in. Otherwise starts a sign-in, or shows the offline message.
    bool showDashboard();
    std::string getDisplayName();

    // The two shows answer whether the host has such a screen.
    bool showAchievements();
    void postAchievement(std::string_view id, int percent);
    bool showScores();
    void postScore(std::string_view board, int score);

    /// Asks the host to load the rank, and returns the text to show in the meantime.
    std::string getRankForLeaderboard(std::string_view board);
    RankData getCurrentRankData();
    void clearCurrentRankData();

    // The online room. Under a host without the room's class these do nothing, and the class is
    // looked for only once.
    void hostMatch();
    void sendMatchReady();
    void sendAvatar(const MatchAvatar& avatar);
    void sendScore(int score, bool alive);
    void disconnectMatch();

    // These have nothing to do on this platform.
    void resetMatchmaking() {}
    void clearAllAchievements() {}
    void clearAllScores() {}

private:
    bool hasRoom();

    RankData currentRankData;
    std::string rankLeaderboardId;
    std::optional<bool> roomFound;
};

} // namespace quorrin
