#pragma once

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

/// How many join its lobby at one beat: up to three, and no more than `vacancies`.
int drawJoins(int vacancies);

/// How many go out at one beat: up to two, and never the last one.
int drawEliminations(int playersRemaining);

} // namespace quorrin::match_rules
