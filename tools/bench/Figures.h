#pragma once

#include "game/app/FrontEndStates.h"
#include "tools/bench/Report.h"

#include <array>

namespace quorrin {
class GameHarness;
}

namespace bench {

// The groups of the table. The game runs at 1280 x 720 in all of them.
void measureEngine(Report& report);
void measureAssets(Report& report);
void measureRound(Report& report);
void measureMenu(Report& report);
void measureLongPlay(Report& report);
/// What the skeletons cost in time and memory, and the launch that reads the menu's.
void measureSkeletons(Report& report);
void measureWindow(Report& report);

/// The median time of a frame in the densest wave, with the cheaper of the two measured guns.
double roundFrameMilliseconds();

/// Every page that taps lead to in the Google edition, in an order that makes a short walk.
inline constexpr auto walkablePages = [] {
    using enum quorrin::FrontEndStates;
    return std::array{Title,        StoreHome,         StoreHair, StoreHats, StoreTorso, StoreShoes,
                      StoreGlasses, StoreFace,         Coins,     Settings,  Stats,      Credits,
                      Mode,         WeaponSelectSingle};
}();

} // namespace bench
