#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace engine {
class Sprite;
}

namespace quorrin {

class DoubleLabel2;
class GameApp;
struct StoreItemData;

/// The bar on the results panel that kills fill from round to round. Each time it is full it gives
/// a prize, a costume item and 100 coins in turn, and starts again towards a larger target. It
/// lies at the game layer's origin, and fades all its parts, and its dots, with itself.
class KillRewardBar : public engine::Node {
public:
    struct Placement {
        engine::Rect panel;
        float textScale;
        float y;              ///< Of the text above the bar,
        float linesLower = 0; ///< less this many times its height.
    };

    /// Matches have a bar of their own. `onFinished` runs when the progress has been saved.
    KillRewardBar(bool ofMatches, const Placement& where, std::function<void()> onFinished);

    bool init() override;
    void setOpacity(engine::Opacity value) override;

    /// Starts from the saved progress, and adds the round's kills.
    void beginExp(int kills);
    /// Moves on to the next prize, or to the end. Only a bar that is waiting does so, however
    /// often its popup is answered.
    void checkExp();

    static int getKillsTargetForLevel(int level);

    engine::Sprite* rewardIcon = nullptr; ///< The prize that the bar is filling towards.

private:
    /// Returns where the label ends at the bottom.
    float addLabel();
    void addBar(float labelBottom);
    bool isItemPrize(int completedTargets) const;
    void checkExpDots(float);
    /// Null when it has not appeared.
    engine::Node* dot(int index) const;
    void addExpDot(int index);
    void showKillsLeft(int kills);
    void awardRandomItem();
    void randomItemPopup(const StoreItemData& item);
    void rewardPopupClosed() { checkExp(); }
    /// Without a flush.
    void saveProgress(int killsOnBar);
    void finishExp();

    GameApp& gameApp;
    const bool isMultiplayer;
    const char* const levelKey;
    const char* const progressKey;
    const Placement placement;
    const std::function<void()> finished;

    DoubleLabel2* nextRewardLabel = nullptr;
    engine::Sprite* rewardBar = nullptr; ///< What fills up, over the casing.
    float rewardBarFullScale = 1;
    std::array<engine::Vec2, 3> rewardDotPositions; ///< A dot appears for each quarter passed.
    float rewardDotScale = 1;

    bool waiting = false; ///< For `checkExp`: at the start, and while a prize is on show.
    int rewardLevel = 0;  ///< Targets completed so far.
    int rewardTarget = 0;
    int rewardProgress = 0;     ///< Kills that the bar held before it began to move.
    int pendingRewardKills = 0; ///< Kills of this round that no prize has used up.
    std::optional<int> killsLeftOnShow;
};

} // namespace quorrin
