/*
 * Takes a test through online and battle royale matches by raising the host's events and stepping
 * frames so that they take effect. An online match goes from the hand-off to the connection, then
 * the opponents one by one, then the closing of the room, after which the match has to say that it
 * runs. A battle royale needs just its scene, an answer to the connection check and time.
 */
#include "tests/support/GameHarness.h"

#include "game/bridge/inbound/HostEvents.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"

namespace quorrin {
namespace {

// Null comes out of the cast both when no scene runs and when one of another type does, so either
// way the test fails with `kind` as the thing it lacked.
template <class Match>
Match& runningMatch(std::string_view kind) {
    auto* match = dynamic_cast<Match*>(GameScene::running());
    require(match != nullptr, kind);
    return *match;
}

std::string playerId(int opponent) {
    return "player" + std::to_string(opponent);
}

} // namespace

MultiScene& GameHarness::onlineMatch() {
    return runningMatch<MultiScene>("an online match on screen");
}

void GameHarness::beginOnlineMatch() {
    host_events::beginMultiScene();
    step(2); // One for the hand-off, one for the change of scene.
}

void GameHarness::connectRoom() {
    host_events::multiConnected();
    step();
}

void GameHarness::addOpponent(int number, const std::string& name, const MatchAvatar& avatar) {
    host_events::passAvatar(avatar, name, playerId(number));
    step();
}

void GameHarness::closeRoom() {
    host_events::beginMultiplayer();
    require(waitUntil([&] { return onlineMatch().matchRunning; }), "the online match to start");
}

void GameHarness::startOnlineMatch(int players) {
    beginOnlineMatch();
    connectRoom();
    // The player is one of `players`, so 4 players make three opponents: player1 to player3, named
    // Rival 1 to Rival 3.
    for (int number = 1; number < players; ++number)
        addOpponent(number, "Rival " + std::to_string(number));
    closeRoom();
}

void GameHarness::reportScore(int opponent, int score) {
    host_events::passScore(score, true, playerId(opponent));
    step();
}

// The event is the same as in reportScore; the `false` is what tells the game that this opponent
// no longer lives.
void GameHarness::reportDeath(int opponent, int score) {
    host_events::passScore(score, false, playerId(opponent));
    step();
}

BRScene& GameHarness::battleRoyale() {
    return runningMatch<BRScene>("a battle royale on screen");
}

void GameHarness::beginBattleRoyale() {
    // `host.online` is read when the game asks, so a test can change it after this line. The
    // reaction has to be in place before the scene exists, or its question could go unanswered.
    host.reactions["connectionCheck"] = [this] {
        host.online ? host_events::hasConnection() : host_events::doesNotHaveConnection();
    };
    engine().replaceScene(BRScene::createScene());
    step();
}

void GameHarness::startBattleRoyale() {
    // Well above the 30 seconds that waitUntil allows by default.
    constexpr double slowestLobby = 120;
    beginBattleRoyale();
    require(waitUntil([&] { return battleRoyale().matchRunning; }, slowestLobby),
            "the battle royale to start");
}

void GameHarness::dieInMatch(int score) {
    auto& match = runningMatch<MatchScene>("a match on screen");
    // Adds the difference to what has been earned: with 30 on the board and 100 wanted, 70. The
    // end itself is left to the match, which gets the default time to show its results.
    match.addToScore(score - match.score);
    require(waitUntil([&] { return match.resultsTitle != nullptr; }), "the match's results");
}

} // namespace quorrin
