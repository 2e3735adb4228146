#include "game/app/MatchRules.h"

#include "engine/core/Random.h"

#include <array>

namespace quorrin::match_rules {
namespace {

struct Chance {
    int times = 0;
    int outOf = 1;

    bool comesUp() const { return times > 0 && engine::randomInt(1, outOf) <= times; }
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
    return score < lowestPaidScore ? 0 : coinsPerPlace * (players - place);
}

int rankBonus(int place) {
    constexpr int winnersBonus = 25;
    constexpr int lastPaidPlace = 80;
    constexpr int smallestBonus = 5;
    constexpr int placesPerCoin = 5;
    if (place > lastPaidPlace)
        return 0;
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

int drawJoins(int vacancies) {
    constexpr Chance nobody{1, 4};
    constexpr std::array furtherJoins{Chance{1, 3}, Chance{1, 5}};
    if (vacancies < 1 || nobody.comesUp())
        return 0;

    int joins = 1;
    for (const Chance& another : furtherJoins) {
        if (joins == vacancies || !another.comesUp())
            break;
        ++joins;
    }
    return joins;
}

int drawEliminations(int playersRemaining) {
    for (const EliminationBand& band : eliminationBands) {
        if (playersRemaining < band.fromPlayers)
            continue;
        if (!band.first.comesUp())
            return 0;
        return band.second.comesUp() ? 2 : 1;
    }
    return 0;
}

} // namespace quorrin::match_rules
