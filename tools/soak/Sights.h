#pragma once

#include "tools/soak/Stage.h"

namespace soak {

/// Enters in the diary what is on screen, so that a run can show how far it got.
void recordSights(const Stage& stage);

/// The page or the phase of the round, and the popup over it.
std::string describeScreen(quorrin::GameHarness& game);

} // namespace soak
