#pragma once

#include "engine/core/Random.h"

#include <functional>

/// What the two kinds of match pay, and how fast a battle royale's field shrinks.
namespace quorrin::match_rules {

inline constexpr int maxOnlinePlayers = 4;
inline constexpr int fullField = 99;

/// The coins of an online match, before the round's multiplier. Place 0 is the first.
int placeCoins(int players, int place, int score);

/// The coins for a place in a battle royale. Place 1 is the winner's.
int rankBonus(int place);

/// How many players a battle royale holds.
int drawFieldSize();

/// How many are in its lobby already when the player comes.
int drawEarlyArrivals();

/// A uniform integer from `low` to `high`, both included.
using Draw = int (*)(int low, int high);

/// One beat of its lobby: up to three join, and no more than `vacancies`. Each is let in by `join`,
/// which is told how many came before it at this beat, before the chance of the next is drawn.
void drawJoins(int vacancies, const std::function<void(int joinedBefore)>& join,
               Draw draw = engine::randomInt);

/// One beat of its round, among `playersRemaining`: up to two go out, and never the last one. Each
/// is put out by `eliminate`, told how many went before it at this beat, before the chance of the
/// next is drawn.
void drawEliminations(int playersRemaining,
                      const std::function<void(int eliminatedBefore)>& eliminate,
                      Draw draw = engine::randomInt);

} // namespace quorrin::match_rules
