#pragma once

#include "tools/soak/Report.h"

namespace soak {

/// Plays the games with the seeds from `firstSeed` on, each in a process of its own and as many at
/// a time as there are cores. After a few failures it starts no more.
Report runGames(std::uint32_t firstSeed, int count);

} // namespace soak
