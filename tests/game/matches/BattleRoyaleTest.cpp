/*
 * Takes battle royales from the search and the lobby through the round to the saved place, and
 * checks the rules for bonuses and random draws on their own. The scene tests bring a match to a
 * chosen moment, feed it time, key presses or connection events, then read labels, saved values
 * and recorded host calls. die() ends a match and notes the coins just before, which bonusPaid()
 * compares with. The rule tests call match_rules directly and either script its draws or average
 * thousands of them.
 */
#include "game/app/DoubleLabel2.h"
#include "game/app/MatchRules.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/matches/BRScene.h"
#include "tests/game/matches/MatchTest.h"

#include <functional>
#include <set>

namespace quorrin {
namespace {

using namespace testing;

class BattleRoyale : public MatchTest {
protected:
    BRScene& match() { return game.battleRoyale(); }
    // Means something only after die(), which takes the coins to compare with; until then
    // coinsBeforeResult is 0.
    int bonusPaid() { return saved(SaveKey::coins) - coinsBeforeResult; }
    bool ownsPrize(int bit) { return app().owns(ItemBitType::Hats2, 1 << bit); }

    /// Plays until the results are built, having earned no coins since `coinsBeforeResult`.
    void die() {
        // The coins are noted after the round is lost and before the results are built, so the
        // difference holds the bonus and nothing the round itself paid.
        game.loseRound();
        coinsBeforeResult = app().coins;
        game.dieInMatch(match().score);
    }
    void finishIn(int place) {
        game.startBattleRoyale();
        // Losing the round first keeps the field from shrinking after the place is set. die()
        // loses it once more, so a second call must change nothing.
        game.loseRound();
        match().playersRemaining = place;
        die();
    }
    std::vector<std::string> statistics() {
        std::vector<std::string> sent = game.host.calls("sendFirebaseUserProperty");
        // The host keeps the calls of all matches so far, so the last two belong to the latest
        // one. At least two must have been sent, or the range would begin before the vector.
        return {sent.end() - 2, sent.end()};
    }

    static constexpr int capBit = 9, headbandBit = 10, crownBit = 11;
    int coinsBeforeResult = 0;
};

TEST_F(BattleRoyale, RunsFromTheSearchThroughTheLobbyToAWin) {
    game.beginBattleRoyale();
    EXPECT_EQ(screen(), "Game Scene BR");
    // 2.9 and then 3.1 seconds lie on either side of the end of a three-second search.
    game.wait(2.9);
    EXPECT_TRUE(game.showsText(text("BR_SEARCHING")));
    game.wait(0.2);
    EXPECT_FALSE(game.showsText(text("BR_SEARCHING")));
    EXPECT_THAT(game.visibleTexts(), Contains(text("BRPLACE99")).Times(2));

    const int atFirst = match().playersRemaining;
    ASSERT_TRUE(game.waitUntil([&] { return match().playersRemaining > atFirst; }));
    // With n players before the join, the newcomer's name is at index n - 1.
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({match().brPlayerVec[atFirst - 1] + " joined",
                                                   std::to_string(match().playersRemaining)}));

    ASSERT_TRUE(game.waitUntil([&] { return match().matchRunning; }, 120));
    const int field = match().fieldSize;
    EXPECT_THAT(game.visibleTexts(), Contains(std::to_string(field)));
    game.playUntil([&] { return match().playersRemaining < field; });
    EXPECT_THAT(game.visibleTexts(), Contains(EndsWith(" is out")));

    game.playUntil([&] { return match().playersRemaining == 1; }, 0.1, 900);
    // Losers are taken off the list of names, so a single one is left when the player has won.
    EXPECT_EQ(match().brPlayerVec.size(), 1u);
    EXPECT_TRUE(game.showsText(text("BR_WINNER")));
    EXPECT_FALSE(game.showsText(text("BR_PLAYERSREMAINING2")));

    die();
    EXPECT_EQ(bonusPaid(), 25);
    EXPECT_EQ(saved(SaveKey::bestBattleRoyalePlace), 1);
    game.waitForResults();
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({"RANK: 1st", "25  C"}));
    EXPECT_TRUE(ownsPrize(crownBit) && ownsPrize(headbandBit) && ownsPrize(capBit));
    // Counts cannot be negative, so a sum of 0 proves that neither call was made: a battle royale
    // opens no online room.
    EXPECT_EQ(game.host.count("hostMatch") + game.host.count("sendMatchReady"), 0);
}

TEST_F(BattleRoyale, AnEarlyLossIsLastPlaceAndFreezesTheField) {
    game.startBattleRoyale();
    const int field = match().fieldSize;
    die();
    // Calls made up to the death are dropped, so that only a connection check sent from the
    // results would be counted below.
    game.host.forgetCalls();
    game.waitForResults();
    // Long enough for several eliminations and checks, had they gone on.
    game.wait(20);

    EXPECT_EQ(match().playersRemaining, field);
    // Nobody was out before the player, so the place equals the size of the field. Sizes start at
    // 85 and the bonus ends after 80th place, hence no coins.
    EXPECT_TRUE(game.showsText("RANK: " + text("BRPLACE" + std::to_string(field))));
    EXPECT_EQ(bonusPaid(), 0);
    EXPECT_EQ(saved(SaveKey::lastBattleRoyalePlace), field);
    EXPECT_FALSE(ownsPrize(capBit));
    EXPECT_EQ(game.host.count("connectionCheck"), 0);
}

TEST_F(BattleRoyale, KeepsTheBestAndTheLastPlaceForTheNextLobby) {
    finishIn(12);
    // 12th place pays 20 - (12 - 1) / 5 = 18 in whole numbers.
    EXPECT_EQ(bonusPaid(), 18);
    EXPECT_THAT(statistics(), ElementsAre("BRMatchesPlayed, 1", "BRBestResult, 12"));
    finishIn(40);
    // A lower place is better, so 40 raises the count of matches but leaves the best at 12.
    EXPECT_THAT(statistics(), ElementsAre("BRMatchesPlayed, 2", "BRBestResult, 12"));

    game.waitForResults();
    EXPECT_TRUE(ownsPrize(capBit) && !ownsPrize(headbandBit));
    host_events::watchedVideo();
    game.wait(0.3);
    // 40th place pays 20 - 39 / 5 = 13, so the other 50 coins do not come from the place.
    EXPECT_EQ(match().getChildByTag<DoubleLabel2>(RoundTag::RoundCoins)->getString(), "63  C");

    leaveResultsBy(RoundTag::Restart);
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({"2", "12th", "40th"}));
}

TEST_F(BattleRoyale, AShortFieldIsRevealedJustBeforeTheCountdown) {
    const auto showsCountdown = [&] { return game.showsText(text("ROUND_BEGINS_IN") + " ... 4"); };
    for (const bool full : {true, false}) {
        // The size of the field is drawn at random, so lobbies are begun again until one of the
        // wanted kind turns up.
        do {
            game.beginBattleRoyale();
            game.wait(1);
        } while ((match().fieldSize == 99) != full);
        game.waitUntil([&] { return match().playersRemaining == match().fieldSize; }, 120);

        // A full field counts down within half a second. A short one still claims 99 after 2.4
        // seconds and shows its true size with the countdown, at most 0.9 seconds later.
        game.wait(full ? 0.5 : 2.4);
        EXPECT_EQ(showsCountdown(), full);
        EXPECT_THAT(game.visibleTexts(), Contains("99"));
        ASSERT_TRUE(game.waitUntil(showsCountdown, 0.9));
        EXPECT_THAT(game.visibleTexts(), Contains(std::to_string(match().fieldSize)).Times(2));
        // The countdown starts at 4, so the round must not run after 3.9 seconds and must run
        // after 4.
        game.wait(3.9);
        EXPECT_FALSE(match().matchRunning);
        game.wait(0.1);
        EXPECT_TRUE(match().matchRunning);
    }
}

TEST_F(BattleRoyale, LeavesAtAFirstFailedCheckOrAtTwoInARow) {
    // A plus is a passed check and a minus a failed one. In "++-+--" the pass in fourth place
    // clears the failure before it, and only the last two failures, being in a row, end the lobby.
    const std::map<std::string, bool> leaves{
        {"-", true}, {"+-", false}, {"+--", true}, {"+-+-", false}, {"++-+--", true}};
    for (const auto& [answers, expected] : leaves) {
        SCOPED_TRACE(answers);
        game.host.forgetCalls();
        game.beginBattleRoyale();
        for (const char answer : answers) {
            // Leaving before the last answer would be as wrong as not leaving after it.
            ASSERT_FALSE(isInMenu());
            // The answer is set before the wait, because the check falls within those three
            // seconds.
            game.host.online = answer == '+';
            game.wait(3);
        }
        game.wait(0.5);
        EXPECT_EQ(isInMenu(), expected);
        EXPECT_EQ(game.host.count("showOfflineToast"), expected ? 1 : 0);
    }
}

TEST_F(BattleRoyale, ALateFailedCheckLeavesOnceThePlaceIsWritten) {
    game.startBattleRoyale();
    host_events::doesNotHaveConnection();
    game.step();
    ASSERT_FALSE(isInMenu()) << "one failed check is tolerated";

    game.loseRound();
    // Two failures in a row would end the match at any other time, but here the place would be
    // lost with it.
    host_events::doesNotHaveConnection();
    host_events::doesNotHaveConnection();
    game.step(2);
    EXPECT_FALSE(isInMenu()) << "while the place is being written";
    die();
    EXPECT_EQ(saved(SaveKey::battleRoyalesPlayed), 1);
    EXPECT_EQ(game.host.count("showOfflineToast"), 0);

    // The round's own checks may have passed since the first failure.
    for (int answer = 0; answer < 2; ++answer) {
        host_events::doesNotHaveConnection();
        game.step();
    }
    game.wait(0.5);
    EXPECT_TRUE(isInMenu());
    EXPECT_EQ(game.host.count("showOfflineToast"), 1);
    EXPECT_EQ(saved(SaveKey::battleRoyalesPlayed), 1);
}

TEST_F(BattleRoyale, TheTwoKindsOfMatchIgnoreEachOthersEvents) {
    game.beginBattleRoyale();
    game.connectRoom();
    game.addOpponent(1, "Lost");
    host_events::multiCancelled();
    // One second is still within the search, so a started lobby could only come from the room's
    // events.
    game.wait(1);
    EXPECT_FALSE(match().lobbyStarted);
    EXPECT_EQ(match().avatars.size(), 1u);

    game.beginOnlineMatch();
    host_events::doesNotHaveConnection();
    host_events::hasConnection();
    game.step(2);
    EXPECT_TRUE(game.showsText(text("LOADING")));
}

TEST_F(BattleRoyale, TheBackgroundGivesItUpUntilThePlayerIsShot) {
    const auto visitBackground = [&] {
        game.goToBackground();
        game.comeToForeground();
        game.step();
    };
    game.beginBattleRoyale();
    visitBackground();
    EXPECT_EQ(screen(), "Mode Select");

    game.startBattleRoyale();
    visitBackground();
    EXPECT_EQ(screen(), "Mode Select");
    EXPECT_EQ(saved(SaveKey::battleRoyalesPlayed), 0);

    // Once the player is shot the match has a place, so a visit to the background must not throw
    // it away; before that, it ends the match unrecorded.
    game.startBattleRoyale();
    game.loseRound();
    visitBackground();
    die();
    EXPECT_EQ(saved(SaveKey::battleRoyalesPlayed), 1);
}

TEST_F(BattleRoyale, TheLobbyCanBeLeftUntilItFades) {
    game.beginBattleRoyale();
    game.wait(4);
    // The button on the screen leads to the title, while the back key below leads one page back to
    // the mode selection.
    game.tapButton("back");
    game.wait(0.3);
    EXPECT_EQ(screen(), "Title");

    game.beginBattleRoyale();
    game.waitUntil([&] { return match().countdownStarted; }, 120);
    game.pressBack();
    game.step();
    EXPECT_EQ(screen(), "Mode Select");

    game.beginBattleRoyale();
    game.waitUntil([&] { return match().lobbyClosing; }, 120);
    // From lobbyClosing on the keys are ignored: back no longer leaves, and the menu key pressed
    // once the round runs does not pause it.
    game.pressBack();
    game.wait(1.1);
    game.pressKey(engine::Key::Menu);
    game.step();
    EXPECT_TRUE(match().matchRunning && !match().isPaused());
}

TEST(BattleRoyaleRules, TheBonusFallsByOneCoinEveryFivePlaces) {
    // First place stands apart with 25. From the second on the bonus is 20 - (place - 1) / 5 in
    // whole numbers, so 6 gives 19 and 80 gives 5; from 81 it is 0. The places chosen lie at the
    // edges of those steps.
    const std::map<int, int> bonusByPlace{{1, 25},  {2, 20}, {5, 20}, {6, 19}, {50, 11},
                                          {51, 10}, {76, 5}, {80, 5}, {81, 0}, {99, 0}};
    for (const auto& [place, bonus] : bonusByPlace)
        EXPECT_EQ(match_rules::rankBonus(place), bonus) << "place " << place;
}

/// Draws that come as a test scripts them, each written down as it is asked for.
struct ScriptedDraws {
    // Notes the range asked for and hands out the next scripted value without checking that it
    // lies in the range. A script must hold a value for each draw, as front() on an empty vector
    // is undefined.
    static int draw(int low, int high) {
        log.push_back(std::to_string(low) + ".." + std::to_string(high));
        const int value = values.front();
        values.erase(values.begin());
        return value;
    }
    static inline std::vector<int> values;
    static inline std::vector<std::string> log;
};

TEST(BattleRoyaleRules, EachNewcomerOrLoserIsDealtWithBeforeTheNextChanceIsDrawn) {
    struct Case {
        bool joins;
        int players;
        std::vector<int> values;
        std::vector<std::string> log;
    };
    // In the first case 2 out of 1..4 lets a player in, 1 out of 1..3 a second and 1 out of 1..5 a
    // third. With two vacancies the third draw is not made, and a 1 in the first draw lets nobody
    // in. A lone player is never drawn against.
    const auto cases = std::to_array<Case>({
        {true, 9, {2, 1, 1}, {"1..4", "in 0", "1..3", "in 1", "1..5", "in 2"}},
        {true, 2, {4, 1}, {"1..4", "in 0", "1..3", "in 1"}},
        {true, 9, {1}, {"1..4"}},
        {false, 71, {6, 4}, {"1..10", "out 0", "1..10", "out 1"}},
        {false, 41, {1, 2}, {"1..2", "out 0", "1..3"}},
        {false, 6, {30}, {"1..100", "out 0"}},
        {false, 1, {}, {}},
    });
    for (const Case& wanted : cases) {
        ScriptedDraws::values = wanted.values;
        ScriptedDraws::log.clear();
        const auto note = [](const char* what) {
            // The parentheses below matter: adding the space to the bare pointer first would move
            // the pointer instead of joining text.
            return [what](int before) {
                ScriptedDraws::log.push_back(what + (' ' + std::to_string(before)));
            };
        };
        if (wanted.joins)
            match_rules::drawJoins(wanted.players, note("in"), ScriptedDraws::draw);
        else
            match_rules::drawEliminations(wanted.players, note("out"), ScriptedDraws::draw);
        EXPECT_EQ(ScriptedDraws::log, wanted.log) << wanted.players;
    }
}

TEST_F(BattleRoyale, TheDrawsKeepTheirOdds) {
    // A single draw varies by about 0.8 at most in the first two loops, so a mean of 20000 has a
    // standard error near 0.006, well within the 0.02 allowed.
    constexpr int draws = 20000;
    const auto mean = [](const std::function<int()>& draw) {
        double sum = 0;
        for (int i = 0; i < draws; ++i)
            sum += draw();
        return sum / draws;
    };
    // The means follow from the chained draws: for 71 players 0.6 for the first loser and 0.6 *
    // 0.4 for a second make 0.84. Each pair of neighbouring sizes, such as 71 and 70, marks a
    // change of odds.
    const std::map<int, double> eliminationsByField{{71, 0.84}, {70, 0.667}, {41, 0.667}, {40, 0.5},
                                                    {21, 0.5},  {20, 0.3},   {6, 0.3},    {5, 0.2},
                                                    {2, 0.2},   {1, 0}};
    for (const auto& [field, expected] : eliminationsByField) {
        const auto eliminations = [field] {
            int out = 0;
            match_rules::drawEliminations(field, [&](int) { ++out; });
            return out;
        };
        EXPECT_NEAR(mean(eliminations), expected, 0.02) << "of " << field;
    }
    // The first newcomer comes with 3/4, a second then with 1/3 and a third with 1/5: 0.75 + 0.25
    // + 0.05 = 1.05.
    for (const auto& [vacancies, expected] : std::map<int, double>{{1, 0.75}, {2, 1}, {9, 1.05}}) {
        const auto joins = [vacancies] {
            int in = 0;
            match_rules::drawJoins(vacancies, [&](int) { ++in; });
            return in;
        };
        EXPECT_NEAR(mean(joins), expected, 0.02) << "for " << vacancies;
    }

    std::set<int> sizes;
    // insert() points to the element even when it is a duplicate, so one call both records the
    // size and returns it. A mean of 94.5 fits 99 half of the time and otherwise 85 to 95 evenly,
    // (99 + 90) / 2.
    EXPECT_NEAR(mean([&] { return *sizes.insert(match_rules::drawFieldSize()).first; }), 94.5, 0.1);
    EXPECT_THAT(sizes, ElementsAre(85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 99));
}

TEST_F(BattleRoyale, ASavedPlaceThatIsNoPlaceCountsAsTheLast) {
    // Taken at face value, -5 would beat every real place and 40 could never replace it.
    game.restart({{SaveKey::bestBattleRoyalePlace, -5}, {SaveKey::lastBattleRoyalePlace, 100}});
    finishIn(40);
    EXPECT_EQ(saved(SaveKey::bestBattleRoyalePlace), 40);
}

} // namespace
} // namespace quorrin
