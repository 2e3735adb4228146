#pragma once

#include "engine/scene/Node.h"

namespace quorrin {

class DoubleLabel;
class GameScene;

/// What has to go on while the game layer is paused: the countdown to resuming, the back and menu
/// keys, and the short waits between a button and what it does.
class Unpauser : public engine::Node {
public:
    /// `label` shows that the round is paused, and the countdown.
    Unpauser(GameScene& layer, DoubleLabel& label) : gameLayer(layer), pauseLabel(label) {}

    bool init() override;

    /// Switches the layer's buttons off, and starts counting once the press has been seen.
    void beginUnpauseCountdown();
    void cancelCountdown();
    bool isCountingDown() const { return count > 0; }

    /// The host has closed an advertisement.
    void dismissAdCountdown();

private:
    void beginUnpauseCountdown2();
    void countdownTick(float);
    void showCount();
    void onKeyReleased(engine::Key key);
    void backKeyReleased();
    void closeTopPopup();

    GameScene& gameLayer;
    DoubleLabel& pauseLabel;
    int count = 0; ///< The number on show; 0 without a countdown.
};

} // namespace quorrin
