#pragma once

#include "game/matches/MatchScene.h"

namespace quorrin {

/// The online match of two to four players. Each plays a round on their own device; the host runs
/// the room and passes on the avatars and the scores.
class MultiScene : public MatchScene {
public:
    static engine::Scene* createScene();
    bool init() override;

    // The room's events
    void roomConnected();
    /// Alone in the room, the player gets an error instead.
    void beginMatchCountdown(float) override;
    void matchmakingCancelled(float);

    // The round
    void enemyFiredPart2(float seconds) override;
    void localpause() override {} ///< The others would not wait.
    /// Before the result this is a forfeit, and asks first.
    void quitPressed() override;
    void setAnalyticsScene() override;

    /// The local place, for the winner with the coins won. Null until the match is decided.
    DoubleLabel* resultLabel = nullptr;

private:
    void addBanner();
    void presentAvatar(engine::Skeleton& figure, engine::Label& nameLabel, int wins) override;
    void sortAvatarPositions() override;
    void fitAvatarLabels(const engine::Skeleton& figure, std::string_view name) const;
    void lobbyOpened() override;
    void startMatch(float) override;

    void addRankLine();
    void addOwnScore(NodeList& fadeIns);
    void showResult(bool fade) override;
    void addResultLabel(std::string_view text);

    engine::Scene* createNextMatch() const override { return createScene(); }

    engine::Sprite* lobbyBanner = nullptr; ///< Its width spaces the avatars.
    float avatarScale = 1;
};

} // namespace quorrin
