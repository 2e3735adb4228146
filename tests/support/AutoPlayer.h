#pragma once

#include "game/gameplay/Panels.h"

#include <array>

namespace quorrin {

class GameScene;

/// Plays a round by touches alone, and never misses. It shoots whoever has been in longest, with
/// two fingers where the weapon allows.
class AutoPlayer {
public:
    /// Beyond about 1.2 s the dense waves overrun it.
    explicit AutoPlayer(double reactionSeconds = 0.3);

    /// Call once before each frame: posts the touches, if any, that the frame delivers.
    void act(const GameScene& round);

private:
    int takeMostUrgentPanel();

    int reactionFrames;
    int restFrames = 0;
    std::array<int, panelCount> framesSeen{};
};

} // namespace quorrin
