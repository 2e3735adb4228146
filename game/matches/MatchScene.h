#pragma once

#include "game/app/EquippedItems.h"
#include "game/app/FrontEndStates.h"
#include "game/gameplay/GameScene.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Label;
class Skeleton;
} // namespace engine

namespace quorrin {

class EquipperNode;

/// What an online match and a battle royale add to the round alike: a lobby that counts down and
/// fades away before it, a score row for each player during it, and the ways out.
///
/// The phases, with the flags that hold in each (`roundOver` is the round's own) and what moves a
/// match on to the next. A host event is named by its function in `host_events`.
///
///     phase      lobbyStarted countdownStarted lobbyClosing matchRunning roundOver resultShown
///     lobby      no, then yes no               no           no           no        no
///     countdown  either       yes              in its last second        no        no
///     round      either       yes              yes          yes          no        no
///     results    either       yes              yes          yes          yes       yes
///
/// - The lobby is covered, loading, until `prematchLobby` uncovers it: online on `multiConnected`,
///   in a battle royale on the first `hasConnection`. `passAvatar` brings in the online opponents.
/// - The countdown starts online on `beginMultiplayer`, or when the lobby has waited 15 s, if an
///   opponent has come (if none has, a popup leads back to the menu); in a battle royale when the
///   field is full, or a while after it stops growing. Online it may come before `multiConnected`,
///   which then only sets `lobbyStarted`, and nothing once the lobby has gone.
/// - The round starts when the countdown ends, and ends when an enemy fires.
/// - The results follow the round's own panel, once the place is decided: online when no opponent
///   who is behind is alive any more (`passScore` reports each one's score and death), in a battle
///   royale at once. Then only the player's buttons move on.
/// - `multiCancelled` takes an online match back to its weapon page in any phase; a battle royale
///   that `doesNotHaveConnection` too often before the round's end goes back to the menu.
class MatchScene : public GameScene {
public:
    /// One player's line in the results.
    struct OpponentScoreStruct {
        std::string playerId;
        std::string displayName;
        int score = 0; ///< The best reported since the row was made, and never below 0.
        engine::Label* statusLabel = nullptr;
        engine::Label* nameLabel = nullptr;
        bool alive = true;
    };

    // The lobby. Once it has gone, these do nothing.
    /// Uncovers the lobby; only the first call counts.
    void prematchLobby(int expected);
    /// Ignores a player who is already there, and a fifth one.
    void receivedOpponentAvatar(const EquippedItems& outfit, std::string_view displayName,
                                std::string_view playerId, int wins);
    void addActivePlayers(int count);
    /// Runs when the expected players are there, or when the lobby has waited long enough.
    virtual void beginMatchCountdown(float) = 0;
    void sendAvatarAndroid(float);

    // The scores
    void addToScore(int points) override;
    void receivedOpponentScore(int reported, bool alive, std::string_view playerId);
    /// Sparks over the result, and a fanfare.
    void crownBadge(float);
    /// Does nothing: each coin of the results is placed as it is made.
    void positionGameoverCoin() {}

    // The ways out
    /// Before the result this is a forfeit, and asks first.
    void restartPressed() override;
    void forfeitRestart() { GameScene::restartPressed(); }
    void forfeitQuit() { GameScene::quitPressed(); }
    /// Playing again needs a signed-in player.
    void resetScene(float) override;
    void openDashboard();
    void lateCheckRank() override {} ///< A match has no world rank.

    static engine::Color getMultiColourWithPlayerNumber(int playerNumber);
    /// Each node followed by all below it, depth first.
    static std::vector<engine::Ref<Node>> getAllChildren(std::vector<engine::Ref<Node>> nodes);

    /// The local player's row first, then the opponents' in the order of their arrival.
    std::vector<OpponentScoreStruct> opponentScores;
    /// The best that each opponent has reported, as reported, in the order of the first reports,
    /// also of an opponent whose avatar has not come yet. The place counts those ahead. It holds
    /// as many as the match has opponents: a room that names others is not heard.
    using BestScore = std::pair<std::string, int>;
    std::vector<BestScore> bestScores;
    std::vector<engine::Skeleton*> avatars; ///< In the same order, for as long as the lobby lasts.
    std::vector<std::string> avatarNames;   ///< Each as its label shows it, on one line.
    engine::Node* lobbyLayer = nullptr;     ///< Null once the lobby has gone.
    EquipperNode* equipper = nullptr;       ///< Dresses the avatars.
    DoubleLabel* placeLabel = nullptr;
    int place = 0; ///< 0 is the first.
    bool lobbyStarted = false;
    bool countdownStarted = false;
    bool lobbyClosing = false;
    bool matchRunning = false;
    bool resultShown = false;

protected:
    enum class AvatarTag { NameLabel = 1, WinsLabel };
    static constexpr int resultLabelTag = 9082;

    /// More than any room holds: with it, arrivals alone never start the countdown.
    static constexpr int unknownPlayerCount = 100;

    // Depths within the lobby
    static constexpr int lobbyTextDepth = 1;
    static constexpr int lobbyLineDepth = 2;
    static constexpr int lobbyFigureDepth = 3;

    /// Where the two kinds of lobby differ in what they share.
    struct LobbyStyle {
        engine::Color colour;
        const char* loadingKey;
        float xInset = 0;          ///< Of the texts, from the left and right edges.
        float waitingWidth = 0.9f; ///< The most of the screen's width that the waiting text takes.
    };

    /// Builds a round that waits for `startMatch`.
    bool initMatch(Mode mode);

    // Building the lobby
    /// Its background, lines and status text, under a cover that says it is loading.
    void addLobby(const LobbyStyle& style);
    void addLocalAvatar();
    DoubleLabel* addLobbyLabel(std::string_view text, engine::Color colour, engine::Vec2 anchorAt);
    /// In the top left corner.
    DoubleLabel* addLobbyHeading(std::string_view text);
    /// Labels the figure that has just become the last of `avatars`.
    virtual void presentAvatar(engine::Skeleton& figure, engine::Label& nameLabel, int wins) = 0;
    /// Makes room for that figure, in a lobby that holds several.
    virtual void sortAvatarPositions() {}
    float avatarTextSize() const;
    /// Moves a name that runs off the side of the screen back onto it, and no further.
    void keepOnScreen(engine::Label& name) const;
    /// In the font that can draw any player's name.
    static engine::Label* makeNameLabel(std::string_view text, float pixelSize,
                                        engine::Color colour);

    // From the lobby to the round
    virtual void lobbyOpened() = 0;
    void startCountdown(int seconds);
    virtual void startMatch(float);
    int playerCount() const { return static_cast<int>(opponentScores.size()); }

    // The result
    void sendScore();
    std::span<const OpponentScoreStruct> opponents() const;
    static std::string placeText(int placeIndex);
    float opponentRowsY() const { return 0.6f * visibleSize.height; }
    /// Turns the centre message into the start of the rank line.
    void prepareRankLine();
    /// Adds the round's coins above the panel, under a coin `coinShare` times as tall.
    void addCoinTotal(DoubleLabel2& total, float coinShare);
    /// A coin over the last letter of `amount`, `share` times as tall.
    engine::Node* addResultCoin(const DoubleLabel& amount, float share);
    /// Fades the screen in with the results panel. From here on the result may follow.
    void finishResultScreen(NodeList fadeIns);
    /// Pays, records and shows the result. Runs once.
    virtual void showResult(bool fade) = 0;

    // Leaving
    void warningPopup(std::function<void()> onYes);
    void leaveMatchFor(FrontEndStates page);
    virtual engine::Scene* createNextMatch() const = 0;

    LobbyStyle lobbyStyle{};
    engine::Skeleton* hourglass = nullptr;
    DoubleLabel* lobbyTitleLabel = nullptr;
    float lowerLineY = 0;
    float upperLineY = 0;

private:
    void addLobbyTitle();
    void addLobbyLines();
    void addLoadingLabel();
    void loadingLabelUpdate(float);
    void addPlayerAvatar(std::string_view playerId, std::string_view displayName,
                         EquippedItems outfit, int wins);
    void uncoverLobby();
    void showLobbyStatus(std::string_view text, float widthShare);
    void matchCountdown(float);
    void fadeLobby();
    void removeLobby();
    void resetOverlay();

    void addScoreRow(std::string_view playerId, const std::string& displayName);
    void recordBestScore(std::string_view playerId, int reported);
    void forgetStrangers();
    OpponentScoreStruct* findScoreRow(std::string_view playerId);
    void updateStandings();
    void workOutPositions();
    void sortOpponentScoreLabels();
    bool isMatchDecided() const;
    void matchOverProcessing(bool fade);

    DoubleLabel* loadingLabel = nullptr;
    static constexpr int mostLoadingDots = 3;
    int loadingDots = mostLoadingDots;
    int expectedPlayers = unknownPlayerCount;
    int joinedPlayers = 0;
    int countdown = 0;
    bool roundOverShown = false;
    bool matchOver = false;
};

} // namespace quorrin
