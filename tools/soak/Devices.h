#pragma once

#include "tools/soak/Stage.h"

namespace soak {

/// A screen, a language, an edition, and a profile: none, a plausible one, or one with nonsense.
quorrin::GameOptions drawDevice(Dice& dice, Diary& diary);

/// Extreme numbers, bad texts and values of the wrong type, for some keys of the save or for most.
quorrin::SaveValues drawNonsense(Dice& dice, Diary& diary);

} // namespace soak
