/*
 * Follows the online lobby from loading through connecting, waiting and counting down to the round
 * or back to the menu. The fixture begins a match before each test, which then plays the part of
 * the room by sending host events in a chosen order. Events are handled on the game's side at a
 * later step, so a test steps or waits before it looks at avatars, labels and the calls sent back
 * to the host.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/matches/MultiScene.h"
#include "tests/game/matches/MatchTest.h"

namespace quorrin {
namespace {

using namespace testing;

class OnlineLobby : public MatchTest {
protected:
    // The lobby exists before the test body runs, so a test that changes the outfit or the wins
    // has to begin another one for them to show.
    OnlineLobby() { game.beginOnlineMatch(); }

    MultiScene& match() { return game.onlineMatch(); }
    std::string countdownText(int seconds) {
        return text("ROUND_BEGINS_IN") + " ... " + std::to_string(seconds);
    }
    // One opponent is enough, as beginMultiplayer() is what declares the room full.
    void fillRoom() {
        game.connectRoom();
        game.addOpponent(1, "Rival");
        host_events::beginMultiplayer();
        game.step();
    }
};

// The running animation followed by the name of what each slot holds, with an empty text for an
// empty slot, so that two figures can be compared as plain lists.
std::vector<std::string> lookOf(const engine::Skeleton& figure) {
    std::vector<std::string> look{std::string(figure.getAnimation(0))};
    for (const char* slot :
         {"hat", "hair", "face", "glasses", "torso front", "torso back", "left foot"}) {
        const auto worn = figure.getAttachment(slot);
        look.emplace_back(worn ? worn->name : "");
    }
    return look;
}

TEST_F(OnlineLobby, LoadsForAsLongAsTheRoomTakes) {
    EXPECT_EQ(screen(), "Game Scene Multiplayer");
    EXPECT_EQ(game.host.count("hostMatch"), 1);
    // The dots go from three to one, two and three again, changing every half second.
    for (const char* dots : {"...", ".", "..", "..."}) {
        EXPECT_THAT(game.visibleTexts(), Contains(text("LOADING") + dots));
        game.wait(0.5);
    }

    // The menu had asked for a tutorial, and no earlier match had been played.
    game.wait(30);
    // Neither the back key nor a visit to the background may pause or leave a lobby that is
    // loading.
    game.pressBack();
    game.goToBackground();
    game.comeToForeground();
    EXPECT_FALSE(match().isPaused());
    EXPECT_FALSE(app().isShowingPopup());
    EXPECT_THAT(match().enemies, Each(Field(&BasicEnemy::isActive, false)));
}

TEST_F(OnlineLobby, ConnectingReportsReadyOnceAndSendsTheAvatar) {
    app().outfit = {1, 2, 3, 4, 5, 6, WeaponId::Magnum};
    // Index 0 stands for first place, which gives the one win expected in the label and at the end
    // of the avatar.
    app().addToLifetimeMulti(0);
    game.beginOnlineMatch();
    game.connectRoom();
    // The second connection must not report ready again.
    game.connectRoom();
    EXPECT_EQ(game.host.count("sendMatchReady"), 1);
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({text("WAITING_PLAYERS"), std::string("Tester"),
                                                   text("WINS_CAPS") + " - 1"}));
    EXPECT_FALSE(game.showsText(text("LOADING")));
    EXPECT_EQ(game.host.count("sendAvatar"), 0);

    game.wait(0.5);
    // The outfit is sent in an order of its own: its third, second, fourth, fifth, first and sixth
    // items, then the weapon's number, 7, and the wins.
    EXPECT_THAT(game.host.calls("sendAvatar"), ElementsAre("3, 2, 4, 5, 1, 6, 7, 1"));
}

TEST_F(OnlineLobby, AnOpponentWearsWhatTheRoomPassed) {
    app().outfit = {1, 2, 3, 4, 5, 6, WeaponId::JungleAK};
    game.beginOnlineMatch();
    game.connectRoom();
    // These are the outfit's items in the order in which sendAvatar passes them, so the twin must
    // look like the player. 24 is the weapon and 17 the wins.
    game.addOpponent(1, "Twin", {3, 2, 4, 5, 1, 6, 24, 17});
    game.addOpponent(2, "Plain");

    EXPECT_EQ(lookOf(*match().avatars[1]), lookOf(*match().avatars[0]));
    // Guards the comparison above: if all figures looked the same, it would prove nothing.
    EXPECT_NE(lookOf(*match().avatars[2]), lookOf(*match().avatars[0]));
    EXPECT_THAT(game.visibleTexts(), IsSupersetOf({std::string("Twin"), text("WINS") + ": 17"}));
}

TEST_F(OnlineLobby, AnUnknownWeaponOrItemBecomesTheDefault) {
    // The local player still wears the default outfit here, which makes the first avatar the
    // measure for both opponents.
    game.addOpponent(1, "Newer", {.hat = 900, .weapon = 25});
    game.addOpponent(2, "Broken", {.torso = 900, .weapon = static_cast<int>(WeaponId::Equipped)});
    EXPECT_EQ(lookOf(*match().avatars[1]), lookOf(*match().avatars[0]));
    EXPECT_EQ(lookOf(*match().avatars[2]), lookOf(*match().avatars[0]));
}

TEST_F(OnlineLobby, TakesEachPlayerOnceAndFourAtMostInARow) {
    // The second report of 1 is dropped as a duplicate and 4 finds the row full, since the local
    // player takes one of the four places.
    for (const int number : {1, 1, 2, 3, 4})
        game.addOpponent(number, "Rival " + std::to_string(number));
    ASSERT_EQ(match().avatars.size(), 4u);
    EXPECT_EQ(match().opponentScores.back().displayName, "Rival 3");

    const auto x = [&](int player) { return match().avatars[player]->getPositionX(); };
    // From left to right stand players 2, 0, 1 and 3: newcomers are added to the right and the
    // left in turn.
    EXPECT_TRUE(0 < x(2) && x(2) < x(0) && x(0) < x(1) && x(1) < x(3) && x(3) < 1280);
}

TEST_F(OnlineLobby, APlayersFirstAvatarIsTheOneShownHoweverManyWait) {
    host_events::passAvatar({.hat = 1}, "First", "player1");
    host_events::passAvatar({}, "Bob", "player2");
    host_events::passAvatar({.hat = 2}, "Second", "player1");
    // All three avatars are still waiting when this step handles them, so the first one for
    // player1 has to survive the later one.
    game.step();
    EXPECT_THAT(match().avatarNames, ElementsAre("Tester", "First", "Bob"));

    game.goToBackground();
    // In the background the events pile up. As many repeats as the queue holds must not keep out a
    // player who comes after them, and the crowding is logged once.
    for (std::size_t call = 0; call < engine::Engine::mostWaitingWork; ++call)
        host_events::passAvatar({}, "Again", "player2");
    host_events::passAvatar({}, "Cy", "player3");
    host_events::passAvatar({}, "Cy again", "player3");
    game.comeToForeground();
    game.step();
    EXPECT_THAT(match().avatarNames, ElementsAre("Tester", "First", "Bob", "Cy"));
    EXPECT_THAT(game.log().takeWarnings(), ElementsAre(HasSubstr("wait for the game thread")));
}

TEST_F(OnlineLobby, ALongNameIsCutBetweenCharacters) {
    game.addOpponent(1, "Exactly twenty bytes");
    // Names over 20 bytes are cut to 18 at most before the dots are added, so this one ends after
    // "twenty-f".
    game.addOpponent(2, "A name of twenty-five chs");
    game.addOpponent(3, "Mr はやうちのめいじん"); // The eighteenth byte ends a character,
    // (a long name may take two lines)
    for (const char* name : {"Exactly twenty bytes", "A name of twenty-f...", "Mr はやうちの..."})
        EXPECT_TRUE(game.showsText(name)) << name;

    game.beginOnlineMatch();
    // "Mrs " takes 4 bytes and each kana 3. Four kana end at byte 16 and a fifth would end at 19,
    // so the cut falls back to 16.
    game.addOpponent(1, "Mrs はやうちのめいじん"); // and here lies within one.
    EXPECT_TRUE(game.showsText("Mrs はやうち..."));
}

TEST_F(OnlineLobby, AFullRoomCountsDownFromTenAndStartsTheRound) {
    fillRoom();
    EXPECT_THAT(game.host.calls("sendScore"), ElementsAre("0, true"));
    for (int seconds = 10; seconds > 1; --seconds) {
        EXPECT_THAT(game.visibleTexts(), Contains(countdownText(seconds)));
        game.wait(1);
        // The repeated start must not set the countdown back to ten.
        host_events::beginMultiplayer();
    }
    EXPECT_THAT(game.visibleTexts(), Contains(countdownText(1)));
    // 9.9 seconds in, the lobby is already gone but the player may not shoot yet.
    game.wait(0.9);
    EXPECT_EQ(match().lobbyLayer, nullptr);
    EXPECT_FALSE(match().canShoot);

    game.wait(0.2);
    EXPECT_TRUE(game.showsText(text("PLACE_1st") + "/2"));
    game.tap({640, 60}); // Where a round has its pause button.
    game.pressBack();
    // Kills can only be reached if neither the tap nor the back key has paused the round.
    game.playUntil([&] { return match().kills == 3; });
    EXPECT_EQ(game.host.calls("sendScore").back(), std::to_string(match().score) + ", true");
}

TEST_F(OnlineLobby, AfterFifteenSecondsItStartsWithWhoeverCame) {
    game.connectRoom();
    game.addOpponent(1, "Rival");
    // 14.9 and 15.1 seconds enclose the limit, and the countdown still runs its full ten seconds
    // after it.
    game.wait(14.9);
    EXPECT_TRUE(game.showsText(text("WAITING_PLAYERS")));
    game.wait(0.2);
    EXPECT_TRUE(game.showsText(countdownText(10)));
}

TEST_F(OnlineLobby, ARoomThatIsFullBeforeItConnectsStillStarts) {
    game.addOpponent(1, "Rival");
    // The start comes before the connection and must be remembered until then.
    host_events::beginMultiplayer();
    game.connectRoom();
    EXPECT_TRUE(game.showsText(countdownText(10)));
    EXPECT_FALSE(game.showsText(text("LOADING")));
}

TEST_F(OnlineLobby, APlayerLeftAloneIsSentBackToTheMenu) {
    game.connectRoom();
    game.wait(15);
    EXPECT_TRUE(game.showsText(text("COULD_NOT_CREATE_MATCH_BODY")));
    game.answerYes();
    EXPECT_EQ(screen(), "Weapon Select Multiplayer");
}

TEST_F(OnlineLobby, EventsThatComeAfterTheLobbyAreIgnored) {
    game.addOpponent(1, "Rival");
    game.closeRoom();
    game.connectRoom();
    game.addOpponent(2, "Latecomer");
    // Longer than the half second after which a connected lobby sends the avatar, so that a late
    // one would be caught.
    game.wait(0.6);
    game.reportScore(2, 500);

    EXPECT_EQ(game.host.count("sendMatchReady") + game.host.count("sendAvatar"), 0);
    // The latecomer gets no row: there are only Rival's and the one ahead of it at index 0.
    EXPECT_EQ(match().opponentScores.size(), 2u);
    EXPECT_TRUE(game.showsText(text("PLACE_2nd") + "/2")) << "a score counts without an avatar";
}

TEST_F(OnlineLobby, ACancelledRoomLeadsToTheMenuWhereRoomEventsMeanNothing) {
    fillRoom();
    game.host.forgetCalls();
    host_events::multiCancelled();
    // The change of scene takes between 0.15 and 0.3 seconds.
    game.wait(0.15);
    EXPECT_FALSE(isInMenu());
    game.wait(0.15);
    EXPECT_EQ(screen(), "Weapon Select Multiplayer");
    EXPECT_GE(game.host.count("disconnectMatch"), 1);

    game.host.forgetCalls();
    // The same events are sent again with the menu showing, and not one may cause a call to the
    // host.
    fillRoom();
    game.reportDeath(1, 10);
    host_events::multiCancelled();
    game.wait(1);
    EXPECT_THAT(game.host.transcript(), IsEmpty());
}

TEST_F(OnlineLobby, AnInvitationReplacesWhateverIsRunning) {
    fillRoom();
    host_events::multiplayerInviteHandling();
    game.step(2);
    // One call comes from the fixture's own lobby and one from the invitation.
    EXPECT_EQ(game.host.count("hostMatch"), 2);
    EXPECT_EQ(match().avatars.size(), 1u);
}

TEST_F(OnlineLobby, ListsNodesDepthFirst) {
    using engine::create, engine::Node, engine::retain;
    const std::array nodes{create<Node>(), create<Node>(), create<Node>(), create<Node>(),
                           create<Node>()};
    // Node 0 has the children 1 and 3, node 1 has the child 2, and node 4 is a second root. Depth
    // first gives 0 to 4 in order; breadth first would list 3 before 2.
    nodes[0]->addChild(nodes[1]);
    nodes[1]->addChild(nodes[2]);
    nodes[0]->addChild(nodes[3]);
    std::vector<Node*> listed;
    for (const auto& node : MatchScene::getAllChildren({retain(nodes[0]), retain(nodes[4])}))
        listed.push_back(node.get());
    EXPECT_THAT(listed, ElementsAreArray(nodes));
}

} // namespace
} // namespace quorrin
