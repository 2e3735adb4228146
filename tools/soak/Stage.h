#pragma once

#include "tests/support/GameHarness.h"
#include "tools/soak/Diary.h"
#include "tools/soak/Dice.h"

namespace soak {

/// What the player, the host and the inspector of one game share.
struct Stage {
    quorrin::GameHarness& game;
    Dice& dice;
    Diary& diary;
};

} // namespace soak
