#pragma once

#include "game/matches/MatchScene.h"

#include <array>
#include <optional>

namespace quorrin {

/// The battle royale: the player's round as one of up to 99. The others are only a count and a list
/// of names from the roster, who join and drop out by chance; the count at the player's death is
/// the place.
class BRScene : public MatchScene {
public:
    static engine::Scene* createScene();
    bool init() override;

    // The host's answers to `checkInternet`. The first decides whether the lobby opens; after it,
    // two failures in a row end the match, also once its result has been written.
    void hasConnection();
    void doesNotHaveConnection();

    /// Only takes the cover off the lobby: it is a full field that starts the countdown.
    void beginMatchCountdown(float) override;
    /// Gives the match up, unless the round is already over.
    void matchmakingCancelled(float);
    void interrupt() override { matchmakingCancelled(0); }

    // The round
    void enemyFiredPart2(float seconds) override;
    void achievementCheck(float seconds) override;
    /// Leaves the lobby, until it begins to fade.
    void localpause() override;
    void setAnalyticsScene() override;

    int fieldSize = 0;
    int playersRemaining = 0;             ///< In the lobby, those who have joined so far.
    std::vector<std::string> brPlayerVec; ///< As many names as players remain in the round.

private:
    // The connection
    void checkInternet(float);
    void noInternet();
    bool isWritingResult() const;

    // The lobby
    void buildLobby();
    void addTitle();
    engine::Node* addEmblem();
    void addStatistic(const char* headingKey, std::string_view value, float linesUp);
    void addStatistics();
    void addPlayerCount(const engine::Node& emblem);
    void addBackButton(const engine::Node& emblem);
    void addLobbyStickmen();
    void presentAvatar(engine::Skeleton& figure, engine::Label& nameLabel, int wins) override;
    /// Sizes the local player's name, which may have become longer.
    void sortAvatarPositions() override;
    /// Texts and joiners are smaller on a 4:3 screen.
    float lobbyShrink() const;
    float headingScale() const;

    // The field fills
    /// Fills the roster, and goes on to the second step after a moment.
    void brPopulateOptionsVec();
    /// Draws the size of the field and its names.
    void brPopulateOptionsVecPart2(float);
    /// Opens the lobby, once there is a connection.
    void brPopulateOptionsVecPart3(float);
    void brAddToPlayerVec(const std::string& name) { brPlayerVec.push_back(name); }
    void lobbyOpened() override;
    void brAddNewPlayers(float);
    void brAddNewPlayersLabel(float delay);
    void raiseLobbyStickman(engine::Vec2 from, float toY);
    void brUpdateNumberOfPlayersLabel();
    void brLessThanMaxPlayers(float);
    engine::Label* makeMessage(const char* key, std::string_view name, float heightShare) const;

    // The field shrinks
    void addPlayersRemainingDisplay();
    void surroundPlayersRemaining();
    void showPlayersRemaining(bool shown);
    void startMatch(float) override;
    void brBeginUpdatePlayersRemaining(float);
    void brUpdatePlayersRemaining(float);
    void brPlayerDied(float delay);
    void brUpdatePlayersRemainingLabel();

    // The result
    void placeRankLine();
    void addResultRows(int bonus, NodeList& fadeIns);
    void addCoinsWithBonus(NodeList& fadeIns);
    void showResult(bool fade) override;
    void recordPlace();
    /// The last place of a full field, unless the key holds another place.
    int savedPlace(const char* key) const;

    engine::Scene* createNextMatch() const override { return createScene(); }

    std::optional<int> connectionMisses; ///< In a row. Nothing until the first success.
    bool lobbyReady = false;

    DoubleLabel* playersInLobbyLabel = nullptr;
    DoubleLabel* fieldSizeLabel = nullptr;
    engine::Vec2 joinMessageOrigin;
    std::array<engine::Skeleton*, 4> lobbyStickmen{};
    std::size_t nextLobbyStickman = 0;

    DoubleLabel2* playersRemainingLabel = nullptr;
    engine::Node* playersRemainingIcon = nullptr;
    DoubleLabel2* playersRemainingCaption1 = nullptr;
    DoubleLabel2* playersRemainingCaption2 = nullptr;
};

} // namespace quorrin
