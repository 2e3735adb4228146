#pragma once

#include "tests/support/AutoPlayer.h"
#include "tools/soak/Stage.h"

namespace quorrin {
class MenuPage;
}

namespace soak {

/// Somebody who looks at the screen, and uses only touches and keys. Call one of the two ways of
/// playing once before each frame.
class Player {
public:
    explicit Player(const Stage& shared) : stage(shared) {}

    /// Browses, buys, takes offers or leaves them, and plays rounds short and long.
    void explore();
    /// Heads for the title, and plays no round on the way.
    void goHome();
    /// Whether the title is on show, and would take a tap.
    bool isHome() const;

    /// A tap anywhere, several fingers, a key, or taps on any buttons, whether they show or not.
    void fumble();

    /// The longest that the player looks at the screen between two moves.
    double thinkingSeconds = 1;
    /// The most that the player will want to shoot in the next round.
    int mostKills = 0;

private:
    bool isReadyToMove();
    /// False when there is no popup and no streak panel.
    bool answerPopup();
    void browse(quorrin::MenuPage& page);
    void fight(quorrin::GameScene& round);
    void chooseAfterFight(quorrin::GameScene& round);
    void leave(quorrin::GameScene& round);

    void tapAnyOf(const std::vector<const engine::Node*>& nodes);
    /// Does nothing when the node lies off the screen.
    void tapOn(const engine::Node& node);
    void tapAnywhere();
    void press(engine::Key key);

    Stage stage;
    int framesUntilMove = 0;
    engine::Weak<engine::Node> currentRound;
    std::optional<quorrin::AutoPlayer> gunman;
    int ambition = 0; ///< The kills after which the player lets the round go.
};

} // namespace soak
