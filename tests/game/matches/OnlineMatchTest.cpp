/*
 * Plays online matches against simulated opponents and checks the live place, the final result,
 * the coins paid and the places saved. Opponents exist only as reports of avatars, scores and
 * deaths, and the match keeps the best score of each one. The player's own death starts the
 * results, which stay open while an opponent who is behind and alive could still overtake. Later
 * tests look at the layout of the results panel and at the ways out of it.
 */
#include "engine/particles/Emitter.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/matches/MultiScene.h"
#include "tests/game/matches/MatchTest.h"

namespace quorrin {
namespace {

using namespace testing;

class OnlineMatch : public MatchTest {
protected:
    MultiScene& match() { return game.onlineMatch(); }
    std::string livePlace() { return match().placeLabel->getString(); }
    /// What the match paid, beyond the coins of the round.
    int prize() { return saved(SaveKey::coins) - coinsAtFirst - match().roundCoins; }
    // The counts follow the order of SaveKey::onlinePlaces, so index 0 holds the first places.
    std::vector<int> placesSaved() {
        std::vector<int> counts;
        counts.reserve(SaveKey::onlinePlaces.size());
        for (const char* key : SaveKey::onlinePlaces)
            counts.push_back(saved(key));
        return counts;
    }

    // Taken when the fixture is built, before a match can pay. A test with several matches has to
    // take it anew for each one.
    int coinsAtFirst = app().coins;
};

TEST_F(OnlineMatch, PaysAndRecordsEachPlace) {
    struct Case {
        int score;
        std::vector<int> opponents;
        int place;
        int coins; ///< With the round's multiplier of two.
        std::string result;
    };
    // A tie goes to the player, as 250 against 250 shows. The prize is ten coins for the own place
    // and for each one below it: 120 against 300, 90 and 150 is third of four, which pays 20. A
    // score of 100 pays nothing and 101 pays in full. Only a paid first place names its coins.
    const std::vector<Case> cases{
        {250, {200}, 0, 20, "1st +20 C"},
        {250, {250}, 0, 20, "1st +20 C"},
        {250, {300}, 1, 10, "2nd"},
        {101, {0}, 0, 20, "1st +20 C"},
        {100, {0}, 0, 0, "1st"},
        {250, {10, 20}, 0, 30, "1st +30 C"},
        {250, {10, 300}, 1, 20, "2nd"},
        {250, {300, 251}, 2, 10, "3rd"},
        {250, {1, 2, 3}, 0, 40, "1st +40 C"},
        {250, {1, 300, 3}, 1, 30, "2nd"},
        {120, {300, 90, 150}, 2, 20, "3rd"},
        {120, {300, 200, 150}, 3, 10, "4th"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " against " + PrintToString(c.opponents));
        coinsAtFirst = app().coins;
        // Coins and places add up over the cases, so both are read again and only the counter of
        // the expected place may grow.
        std::vector<int> places = placesSaved();
        ++places[c.place];

        // The number of players includes the local one.
        game.startOnlineMatch(1 + std::ssize(c.opponents));
        game.dieInMatch(c.score);
        for (int number = 1; const int score : c.opponents)
            game.reportDeath(number++, score);
        game.reportDeath(1, 9999); // Too late to change anything.

        // Stops here when no result was made, as the next line would dereference null.
        ASSERT_NE(match().resultLabel, nullptr);
        EXPECT_EQ(match().resultLabel->getString(), c.result);
        EXPECT_EQ(prize(), c.coins);
        EXPECT_EQ(placesSaved(), places);
    }
}

TEST_F(OnlineMatch, ThePlaceFollowsBothSidesScores) {
    game.startOnlineMatch(3);
    game.reportScore(1, 300);
    game.reportScore(2, 40);
    EXPECT_EQ(livePlace(), "3rd/3");
    // 40 draws level with the second opponent, and a tie is enough to pass.
    match().addToScore(40);
    EXPECT_EQ(livePlace(), "2nd/3");
    // If the lower report replaced the 300, the player would be first.
    game.reportScore(1, -20); // Only an opponent's best counts.
    EXPECT_EQ(livePlace(), "2nd/3");

    game.reportDeath(1, 310);
    // The repeated death must not be announced a second time.
    game.reportDeath(1, 310);
    EXPECT_THAT(game.visibleTexts(), Contains("Rival 1 IS DOWN!").Times(1));
}

TEST_F(OnlineMatch, ScoresThatWaitTogetherKeepEachOpponentsBest) {
    game.startOnlineMatch(3);
    // 260 lies between the two reports that follow: second place shows that 300 was kept, while
    // taking the last report would make the player first.
    match().addToScore(260);
    host_events::passScore(300, true, "player1");
    host_events::passScore(250, true, "player1");
    game.step();
    EXPECT_EQ(livePlace(), "2nd/3");

    game.goToBackground();
    // Three times as many reports as may wait, each higher than the one before, so the last is the
    // best. The crowding may lose neither that score nor the fall reported after it.
    for (int score = 1; score <= 3 * static_cast<int>(engine::Engine::mostWaitingWork); ++score)
        host_events::passScore(score, true, "player2");
    host_events::passScore(500, false, "player2");
    // A later report that claims the opponent is alive neither revives them nor lowers the score.
    host_events::passScore(20, true, "player2");
    game.comeToForeground();
    game.step();
    const MatchScene::OpponentScoreStruct& flooder = match().opponentScores[2];
    EXPECT_EQ(flooder.score, 3 * engine::Engine::mostWaitingWork);
    EXPECT_FALSE(flooder.alive) << "a fall is final";
    EXPECT_EQ(livePlace(), "3rd/3");
    EXPECT_THAT(game.log().takeWarnings(), ElementsAre(HasSubstr("wait for the game thread")));
}

// At the size of the language's letters either way.
TEST_F(OnlineMatch, AFallenNameThatTheBitmapFontLacksIsAnnouncedInTrueType) {
    game.startOnlineMatch(2);
    // The first name can be drawn with the bitmap font and the second cannot. Both must come out
    // 90 units high, an eighth of the screen.
    for (const auto& [message, trueType] :
         {std::pair{"Åsa IS DOWN!", false}, {"丸 IS DOWN!", true}}) {
        match().addFloatingLabel(message, engine::white, false);
        const auto labels = game.visibleNodes<DoubleLabel2>();
        const auto shown = std::ranges::find(labels, message, &DoubleLabel2::getString);
        ASSERT_NE(shown, labels.end());
        EXPECT_EQ((*shown)->isTTF(), trueType) << message;
        EXPECT_NEAR((*shown)->getScaleY() * (*shown)->getContentSize().height, 0.125f * 720, 0.01f)
            << message;
    }
}

TEST_F(OnlineMatch, AReportBeforeItsAvatarCountsButNeverCrowdsOutAnOpponent) {
    game.beginOnlineMatch();
    game.connectRoom();
    game.addOpponent(1, "Rival 1");
    // Player 2 reports before having an avatar, and the score must be there when the avatar comes.
    game.reportScore(2, 300);
    game.addOpponent(2, "Rival 2");
    game.closeRoom();
    // Five unknown players and one with an empty id arrive after the room has closed. With 5000
    // points each they would push the player down if they counted.
    for (int stranger = 3; stranger < 8; ++stranger)
        game.reportScore(stranger, 5000);
    host_events::passScore(5000, false, "");
    game.reportDeath(1, 100);
    // The death carries a lower score than the 300 reported earlier, which stays the best.
    game.reportDeath(2, 150);
    EXPECT_THAT(match().bestScores, ElementsAre(Pair("player2", 300), Pair("player1", 100)));

    game.dieInMatch(200);
    // 200 is behind 300 and ahead of 100: second of three, which pays 20.
    EXPECT_EQ(prize(), 20);
    EXPECT_THAT(placesSaved(), ElementsAre(0, 1, 0, 0));
}

TEST_F(OnlineMatch, AScoreFromBeforeTheLocalStartCounts) {
    game.beginOnlineMatch();
    game.connectRoom();
    game.addOpponent(1, "Early bird");
    // The opponent falls while this player is still in the lobby, and the 400 must be carried over
    // into the round.
    game.reportDeath(1, 400);
    game.closeRoom();
    EXPECT_EQ(livePlace(), "2nd/2");
    game.dieInMatch(200);
    EXPECT_EQ(prize(), 10);
    EXPECT_THAT(placesSaved(), ElementsAre(0, 1, 0, 0));
}

TEST_F(OnlineMatch, WaitsOnlyForOpponentsWhoAreBehindAndAlive) {
    game.startOnlineMatch(3);
    // The first opponent is ahead already, so nothing they do can change the place. The second is
    // level with the player's 150 and alive, and keeps the result open.
    game.reportScore(1, 500);
    game.reportScore(2, 150);
    game.dieInMatch(150);
    EXPECT_EQ(game.host.calls("sendScore").back(), "150, false");
    game.waitForResults();
    EXPECT_FALSE(match().resultShown);
    EXPECT_THAT(game.visibleTexts(), Contains(text("IN_PROGRESS")).Times(2));
    EXPECT_THAT(game.visibleTexts(), AllOf(Contains("SCORE: 150"), Not(Contains(EndsWith("/3")))));

    // One point more puts both opponents ahead for good, so third place is final although both are
    // still alive.
    game.reportScore(2, 151);
    EXPECT_THAT(game.visibleTexts(), Contains("3rd"));
}

TEST_F(OnlineMatch, AResultKnownEarlyAppearsWithThePanel) {
    game.startOnlineMatch(2);
    game.reportDeath(1, 70);
    game.dieInMatch(200);
    // The result is known at once but waits for the panel, which comes between 2.9 and 3.5 seconds
    // after the death.
    game.wait(2.9);
    EXPECT_FALSE(game.showsText("1st +20 C"));
    const int coinsShown = game.countSprites("storeCoin.png");
    game.wait(0.6);
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({"1st +20 C", "Rival 1: ", "70"}));
    EXPECT_GT(game.countSprites("storeCoin.png"), coinsShown);
}

TEST_F(OnlineMatch, AWinnersBadgeSparklesAndGoes) {
    game.startOnlineMatch(2);
    game.reportDeath(1, 70);
    game.dieInMatch(200);
    game.waitForResults();
    const auto emitters = [&] { return game.visibleNodes<engine::Emitter>().size(); };
    const std::size_t before = emitters();
    match().crownBadge(0);
    EXPECT_EQ(emitters(), before + 1);
    // The emitter has to remove itself, since nothing here takes it away.
    EXPECT_TRUE(game.waitUntil([&] { return emitters() == before; }));
}

TEST_F(OnlineMatch, OpponentsStandOneUnderAnotherByRank) {
    game.startOnlineMatch(4);
    game.dieInMatch(900);
    const auto box = [&](int row) {
        return match().opponentScores[row].nameLabel->getBoundingBox();
    };
    // Takes the opponents from top to bottom. A row may reach up to the middle of the one above
    // it, and the last one must stay clear of the centre label in the same way.
    const auto expectOrder = [&](int first, int second, int third) {
        EXPECT_GE(box(first).centre().y, box(second).top());
        EXPECT_GE(box(second).centre().y, box(third).top());
        EXPECT_GE(box(third).centre().y, match().centreLabel->getBoundingBox().top());
    };
    // Opponents 1 and 3 have no points yet, and 3 is expected above 1.
    game.reportScore(2, 300);
    expectOrder(2, 3, 1);
    game.reportScore(1, 400);
    // With 400 the first opponent moves from the bottom to the top.
    expectOrder(1, 2, 3);
}

TEST_F(OnlineMatch, OnlyTheOneOpponentOfTwoIsSizedByTheScreen) {
    const float screenHeight = game.engine().visibleSize().height;
    game.startOnlineMatch(4);
    game.dieInMatch(900);
    const std::vector<MultiScene::OpponentScoreStruct>& rows = match().opponentScores;
    // The first opponent came while the match had two rows; the others keep the size they were
    // made with.
    EXPECT_NEAR(onScreen(*rows[1].nameLabel).height, 0.055f * screenHeight, 0.01f);
    for (const int later : {2, 3})
        EXPECT_FLOAT_EQ(rows[later].nameLabel->getScaleX(), 0.6f) << later;
    for (std::size_t one = 1; one < rows.size(); ++one) {
        EXPECT_FLOAT_EQ(rows[one].statusLabel->getScaleX(), rows[one].nameLabel->getScaleX());
        for (std::size_t other = one + 1; other < rows.size(); ++other) {
            const engine::Rect a = onScreen(*rows[one].nameLabel);
            const engine::Rect b = onScreen(*rows[other].nameLabel);
            // Two names are apart when one lies wholly below the other; side by side would not do.
            EXPECT_TRUE(a.top() <= b.y + 0.01f || b.top() <= a.y + 0.01f)
                << one << " and " << other;
        }
    }
}

TEST_F(OnlineMatch, LeavingBeforeTheResultIsAForfeitThatAsksFirst) {
    game.startOnlineMatch(2);
    game.dieInMatch(200);
    // The opponent is alive and behind, so the result is open and both ways out have to ask.
    leaveResultsBy(RoundTag::Back);
    EXPECT_TRUE(game.showsText(text("QUIT_EARLY_TITLE")));
    game.answerNo();
    leaveResultsBy(RoundTag::Restart);
    EXPECT_TRUE(game.showsText(text("QUIT_EARLY_TITLE")));
    game.answerYes();
    game.wait(0.3);
    // leaveResultsBy() settled the streak while the question was still open. The way out is only
    // taken after the answer, so its panel can come up now.
    settleStreak();
    EXPECT_TRUE(game.showsText(text("LOADING")));

    match().quitPressed();
    game.answerYes();
    game.wait(0.3);
    EXPECT_EQ(screen(), "Title");
    // Neither forfeit is recorded as a place.
    EXPECT_THAT(placesSaved(), Each(0));
}

TEST_F(OnlineMatch, PlayingAgainNeedsASignIn) {
    game.startOnlineMatch(2);
    // With the only opponent down the result is final, so leaving asks for the sign-in and not
    // about a forfeit.
    game.reportDeath(1, 0);
    game.dieInMatch(200);
    game.host.signedIn = false;
    leaveResultsBy(RoundTag::Restart);
    EXPECT_EQ(game.popup().buttonConfig, ButtonConfig::SignIn);
    game.answerYes();
    EXPECT_EQ(game.host.count("beginManualSignIn"), 1);
    // Asking for the sign-in must leave the results as they are, so that the button can be used
    // again.
    EXPECT_TRUE(match().resultShown);

    game.host.signedIn = true;
    game.host.forgetCalls();
    leaveResultsBy(RoundTag::Restart);
    std::vector<std::string> toRoom = game.host.transcript();
    // Other host calls are dropped, which leaves the order that matters: the old room is left
    // before a new one is hosted.
    std::erase_if(toRoom, [](const std::string& call) { return !call.starts_with("DesktopRoom"); });
    EXPECT_THAT(toRoom, ElementsAre("DesktopRoom.disconnectMatch()", "DesktopRoom.hostMatch()"));
    EXPECT_TRUE(game.showsText(text("WINS_CAPS") + " - 1"));
}

TEST_F(OnlineMatch, OutlastsALateExtraLife) {
    game.startOnlineMatch(2);
    // An extra life belongs to a single-player round, and one that arrives late must not replace
    // the match.
    host_events::watchedVideoExtraLife();
    game.step(2);
    EXPECT_EQ(game.round().gameMode, GameScene::Mode::OnlineMatch);
}

TEST_F(OnlineMatch, OvertakenByARoundLeavesThatRoundPlayable) {
    game.startRound();
    // Both events wait for the same step. The match is overtaken by the round, which must keep
    // none of its multiplayer state and must still bring enemies.
    host_events::beginMultiScene();
    host_events::watchedVideoExtraLife();
    game.step(2);
    EXPECT_FALSE(game.round().isMultiplayer);
    game.waitForEnemy();
}

} // namespace
} // namespace quorrin
