#pragma once

#include "game/bridge/GameCenterVantrel.h"
#include "tools/soak/Diary.h"
#include "tools/soak/Dice.h"

namespace soak {

/// Calls any one of the library's entry points out of the blue, with hostile arguments.
void callStrayEntryPoint(Dice& dice, Diary& diary);

/// An opponent whose outfit and record can be anything.
quorrin::MatchAvatar drawAvatar(Dice& dice);

/// The id of the room's opponent with that number.
std::string opponentId(int number);

} // namespace soak
