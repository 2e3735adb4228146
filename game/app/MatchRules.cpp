/*
 * Computes match pay by plain arithmetic and draws the random events of a battle royale. The draws
 * for joins and eliminations take a `Draw`, so a caller can supply its own numbers, and report
 * each event through a callback before drawing the next.
 */
#include "game/app/MatchRules.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace quorrin::match_rules {
namespace {

struct Chance {
    int times = 0;
    int outOf = 1;

    bool comesUp(Draw draw = engine::randomInt) const {
        // Zero `times` fails without using up a draw, which is how an empty `Chance` stands for
        // "never".
        return times > 0 && draw(1, outOf) <= times;
    }
};

struct EliminationBand {
    int fromPlayers;
    Chance first;
    Chance second; ///< Only after a first.
};

// clang-format off
constexpr auto eliminationBands = std::to_array<EliminationBand>({
    {71, { 6,  10}, {4, 10}},
    {41, { 1,   2}, {1,  3}},
    {21, { 4,  10}, {1,  4}},
    { 6, {30, 100}, {}},
    { 2, {20, 100}, {}},
});
// clang-format on

} // namespace

int placeCoins(int players, int place, int score) {
    constexpr int lowestPaidScore = 101;
    constexpr int coinsPerPlace = 5;
    // With four players and a score of 101, place 0 gets 20 and place 3 gets 5.
    return score < lowestPaidScore ? 0 : coinsPerPlace * (players - place);
}

int rankBonus(int place) {
    constexpr int winnersBonus = 25;
    constexpr int lastPaidPlace = 80;
    constexpr int smallestBonus = 5;
    constexpr int placesPerCoin = 5;
    if (place > lastPaidPlace)
        return 0;
    // Whole division makes steps of five places: place 2 gets 5 + 78 / 5 = 20, places 76 to 80 get
    // 5.
    return place == 1 ? winnersBonus : smallestBonus + (lastPaidPlace - place) / placesPerCoin;
}

int drawFieldSize() {
    constexpr Chance fallsShort{1, 2};
    constexpr int smallestField = 85;
    constexpr int largestShortField = 95;
    return fallsShort.comesUp() ? engine::randomInt(smallestField, largestShortField) : fullField;
}

int drawEarlyArrivals() {
    constexpr int most = 80;
    return engine::randomInt(1, most);
}

void drawJoins(int vacancies, const std::function<void(int joinedBefore)>& join, Draw draw) {
    constexpr Chance nobody{1, 4};
    constexpr std::array furtherJoins{Chance{1, 3}, Chance{1, 5}};
    if (vacancies < 1 || nobody.comesUp(draw))
        return;
    join(0);
    // With three vacancies, two or more join in 3/4 * 1/3 = 1/4 of the beats, and three in 1/20.
    for (int joined = 1; joined < vacancies && joined <= std::ssize(furtherJoins); ++joined) {
        if (!furtherJoins[joined - 1].comesUp(draw))
            return;
        join(joined);
    }
}

void drawEliminations(int playersRemaining,
                      const std::function<void(int eliminatedBefore)>& eliminate, Draw draw) {
    // The bands stand from large to small, so the first match is the tightest: 50 players find the
    // row of 41. A single player finds none, and so stays in.
    const auto band = std::ranges::find_if(eliminationBands, [&](const EliminationBand& band) {
        return playersRemaining >= band.fromPlayers;
    });
    if (band == eliminationBands.end())
        return;
    if (!band->first.comesUp(draw))
        return;
    eliminate(0);
    if (band->second.comesUp(draw))
        eliminate(1);
}

} // namespace quorrin::match_rules
