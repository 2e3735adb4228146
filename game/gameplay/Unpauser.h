#pragma once

#include "engine/scene/Node.h"

namespace quorrin {

class DoubleLabel;
class GameScene;

/// What has to go on while the game layer is paused: the countdown to resuming, the back and menu
/// keys, and the short waits between a button and what it does.
class Unpauser : public engine::Node {
public:
    /// Its tag as the only child of the game layer's `unpauserHolder`.
    static constexpr int holderTag = 1;

    explicit Unpauser(GameScene& layer) : gameLayer(layer) {}

    /// Takes the label that says the round is paused and shows the countdown, and listens to the
    /// keys.
    void setup(DoubleLabel& label);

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
    void dismissedAd();
    void onKeyReleased(engine::Key key);
    void backKeyReleased();
    void closeTopPopup();

    GameScene& gameLayer;
    DoubleLabel* pauseLabel = nullptr;
    int count = 0;          ///< The number on show; 0 without a countdown.
    unsigned cancelled = 0; ///< Countdowns cancelled, so that a start still waiting can tell.
};

} // namespace quorrin
