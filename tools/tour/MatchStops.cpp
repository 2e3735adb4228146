/*
 * Adds the stops that photograph online matches and battle royales, from the lobby to the results.
 * Each stop first restarts the game from the one save in `dressUp`, then has the harness join,
 * play and lose, with a picture at each stage. The online stops fill the room from a fixed table
 * of opponents, while the battle royale stops watch the scene's own counters to know when to
 * shoot. Picture names carry the number of players or the outcome, so that stops sharing a
 * function do not overwrite each other's files.
 */
#include "tools/tour/Tour.h"

#include "game/bridge/inbound/HostEvents.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"

namespace tour {

using namespace quorrin;

namespace {

struct Opponent {
    const char* name;
    MatchAvatar avatar;
};

// A name in two alphabets, one that has to be cut, and one in Japanese.
constexpr auto opponents = std::to_array<Opponent>({
    {"Åsa Звезда", {.hair = 5, .shoes = 3, .torso = 7, .weapon = 6, .wins = 12}},
    {"The Quickest Draw In Town", {.face = 4, .hat = 9, .torso = 20, .weapon = 5, .wins = 340}},
    {"はやうち丸", {.glasses = 6, .hat = 21, .shoes = 11, .weapon = 13}},
});

/// A veteran, so that no first-round popup covers the results.
void dressUp(GameHarness& game) {
    game.restart({{SaveKey::singlePlayerRounds, 5},
                  {SaveKey::onlinePlaces[0], 3},
                  {SaveKey::battleRoyalesPlayed, 27},
                  {SaveKey::bestBattleRoyalePlace, 2},
                  {SaveKey::lastBattleRoyalePlace, 43},
                  {SaveKey::equipped(ItemBitType::Hats), 3},
                  {SaveKey::equipped(ItemBitType::Torso), 4}});
}

// Opponents are numbered from 1 and the table from 0. `at` throws for a number outside 1 to 3, so
// a match with more than four players needs a longer table.
void addOpponent(GameHarness& game, int number) {
    const Opponent& opponent = opponents.at(number - 1);
    game.addOpponent(number, opponent.name, opponent.avatar);
}

void showOnlineLobby(const Visit& visit) {
    GameHarness& game = visit.game;
    dressUp(game);
    game.beginOnlineMatch();
    visit.shoot("online-loading");
    game.connectRoom();
    visit.shoot("online-lobby-1");
    for (int number = 1; number <= std::ssize(opponents); ++number) {
        addOpponent(game, number);
        // The picture's number counts the player as well: opponent 1 arriving gives
        // "online-lobby-2", and the last one "online-lobby-4".
        visit.shoot("online-lobby-" + std::to_string(number + 1));
    }
    host_events::beginMultiplayer();
    game.step();
    visit.shoot("online-countdown");
}

// `players` includes the player, so the opponents are numbered 1 to `players` - 1.
void showOnlineMatch(const Visit& visit, int players) {
    GameHarness& game = visit.game;
    const std::string prefix = "online-" + std::to_string(players) + "-players-";
    dressUp(game);
    game.beginOnlineMatch();
    game.connectRoom();
    for (int number = 1; number < players; ++number)
        addOpponent(game, number);
    game.closeRoom();

    game.onlineMatch().addToScore(90);
    game.reportScore(1, 120);
    // With two players the only opponent has to stay alive for the waiting picture. With three,
    // opponent 2 goes out at 2150, above the 1240 that the player dies with below; with four,
    // opponent 3 goes out at 85, beneath it.
    if (players > 2)
        game.reportDeath(players - 1, players == 3 ? 2150 : 85);
    game.wait(0.7);
    visit.shoot(prefix + "play");

    game.dieInMatch(1240);
    game.waitForResults();
    visit.shoot(prefix + "waiting");
    // Opponent 1 has been alive until now, which kept the match open for the waiting picture.
    for (int number = 1; number < players; ++number)
        game.reportDeath(number, 390 * number);
    game.wait(2);
    visit.shoot(prefix + "result");
}

void showBattleRoyaleLobby(const Visit& visit) {
    GameHarness& game = visit.game;
    dressUp(game);
    game.beginBattleRoyale();
    visit.shoot("royale-searching");

    const BRScene& match = game.battleRoyale();
    // A copy of the count to compare with, whereas `match` is a reference and shows the count as
    // it changes.
    const int atFirst = match.playersRemaining;
    game.waitUntil([&] { return match.playersRemaining > atFirst; });
    game.wait(0.25);
    visit.shoot("royale-lobby");
    game.waitUntil([&] { return match.countdownStarted; }, 120);
    visit.shoot("royale-countdown");
}

void showBattleRoyale(const Visit& visit, int place, const std::string& prefix) {
    GameHarness& game = visit.game;
    dressUp(game);
    game.startBattleRoyale();
    const BRScene& match = game.battleRoyale();
    // `<=` still holds when several players drop out between two checks. A `place` of 1 plays on
    // until one player is left.
    game.playUntil([&] { return match.playersRemaining <= place; });
    game.wait(0.25);
    visit.shoot(prefix + "play");

    game.loseRound();
    game.waitForResults();
    visit.shoot(prefix + "result");
}

} // namespace

void addMatchStops(Stops& stops) {
    stops.push_back({"online-lobby", showOnlineLobby});
    for (int players = 2; players <= 4; ++players) {
        // `players` is captured by value, because the stop is played long after this loop has
        // ended.
        stops.push_back({"online-" + std::to_string(players) + "-players",
                         [players](const Visit& visit) { showOnlineMatch(visit, players); }});
    }
    stops.push_back({"royale-lobby", showBattleRoyaleLobby});
    stops.push_back(
        {"royale-loss", [](const Visit& visit) { showBattleRoyale(visit, 78, "royale-loss-"); }});
    stops.push_back(
        {"royale-win", [](const Visit& visit) { showBattleRoyale(visit, 1, "royale-win-"); }});
}

} // namespace tour
