/*
 * Sends the game's requests through the bridge to a scripted host and checks which host methods
 * are called, with which arguments, and how their answers are read. The host keeps a transcript,
 * and a test can change its edition, its answers and the set of methods it lacks between two
 * calls. A missing method must lead to a usable answer instead of an error. Settings that outlast
 * a run go through the store of a small engine harness, which can be stopped and started again.
 */
#include "game/bridge/CrossPlat.h"

#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"
#include "game/bridge/GameCenterVantrel.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace quorrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Edition = ScriptedHost::Edition;

class Requests : public testing::Test {
protected:
    Requests() { harness.startEmpty(); }

    engine::KeyValueStore& store() { return harness.engine().store(); }

    // Members are built in this order and destroyed in reverse, so the host is there before the
    // engine starts and outlives it.
    ScriptedHost host;
    support::EngineHarness harness;
    GameCenterVantrel services;
};

TEST_F(Requests, VideosNeedTheGoogleOrThePublisherEdition) {
    host.videoReady = true;
    for (const auto edition : {Edition::Google, Edition::Publisher, Edition::Other}) {
        host.edition = edition;
        // Clearing the transcript keeps the counts below to the edition at hand.
        host.forgetCalls();
        for (const auto query :
             {CrossPlat::hasVideoAd, CrossPlat::hasVideoAdExtraLife, CrossPlat::hasVideoAdExp,
              CrossPlat::hasVideoAdStreak, CrossPlat::hasVideoAdGift})
            EXPECT_EQ(query(), edition != Edition::Other);
        // The publisher's check is made only after the Google one has said no, and availability is
        // asked only in an edition that has videos.
        EXPECT_EQ(host.count("isKesp") > 0, edition != Edition::Google);
        EXPECT_EQ(host.count("RVavailable") > 0, edition != Edition::Other);
    }

    // The edition is still Other from the last pass, so the yes can only come from the missing
    // method, which counts as the Google edition.
    host.missing = {"isGoogle"};
    EXPECT_TRUE(CrossPlat::hasVideoAd());
    host.videoReady = false;
    EXPECT_FALSE(CrossPlat::hasVideoAdGift());
}

TEST_F(Requests, RotationVisitsEachNetworkInTurn) {
    host.answers = {{"hasAd", true}, {"hasVideoAd", true}};
    CrossPlat bridge;
    std::vector<std::string> shown;
    for (int turn = 0; turn < 5; ++turn) {
        EXPECT_TRUE(bridge.showVideoAdSelector());
        shown.push_back(host.transcript().back());
        bridge.incrementVideoAdType();
    }
    // The rotation may begin at any network, so the order is checked from Unity on. Unity must
    // come within the first three turns; even at index 2, the two entries after it are still among
    // the five recorded.
    const auto unity = std::ranges::find(shown, "QRN2UnityHelper.showAd()");
    ASSERT_LT(unity - shown.begin(), 3);
    EXPECT_EQ(unity[1], "QRN2VungleHelper.showAd()");
    EXPECT_EQ(unity[2], "QRN2ChartboostHelper.showVideoAd()");

    host.missing = {"showAd"};
    EXPECT_FALSE(CrossPlat::showVideoAdUnity());
}

TEST_F(Requests, FirstPlayInterstitialGoesToTheEditionsClass) {
    CrossPlat::cbShowInterstitialGameoverFirstPlay();
    EXPECT_EQ(host.transcript().back(), "HvnSupersonicHelper.showInterstitialFirstPlay()");
    host.edition = Edition::Publisher;
    CrossPlat::cbShowInterstitialGameoverFirstPlay();
    EXPECT_EQ(host.transcript().back(), "KespHelper.showInterstitialFirstPlay()");
}

TEST_F(Requests, RemindersAreSavedAndReportedAgainAtTheNextStart) {
    // Building a bridge after the restart is what reports the saved setting again.
    const auto restart = [&] {
        harness.stop();
        harness.startEmpty();
        const CrossPlat bridge;
    };
    CrossPlat::setAlertsOn(true);
    restart();
    CrossPlat::setAlertsOn(false);
    restart();
    // Yes is told twice, on switching on and by the next bridge. Switching off and restarting
    // together tell no just once.
    EXPECT_THAT(host.calls("sendFirebaseUserProperty"),
                ElementsAre("notifications_enabled, yes", "notifications_enabled, yes",
                            "notifications_enabled, no"));
    // The default given is true, so false proves that the setting was really stored.
    EXPECT_FALSE(store().getBool("alerts", true));
}

TEST_F(Requests, ArgumentsReachTheHostInItsOwnTerms) {
    // The flag is turned round on its way: true for a brief toast arrives as 0, false as 1.
    CrossPlat::showToast("brief", true);
    CrossPlat::showToast("long", false);
    CrossPlat::sharePicTW();
    // Each field has its own value, so two swapped arguments would show in the transcript.
    services.sendAvatar({.face = 1,
                         .glasses = 2,
                         .hair = 3,
                         .hat = 4,
                         .shoes = 5,
                         .torso = 6,
                         .weapon = 7,
                         .wins = 8});
    EXPECT_THAT(host.transcript(), ElementsAre("GoogleAndMirelActivity.localToast(brief, 0)",
                                               "GoogleAndMirelActivity.localToast(long, 1)",
                                               "QRN2TwitterHelper.sendShareTwit(" +
                                                   harness.engine().files().writablePath() + ")",
                                               "DesktopRoom.sendAvatar(1, 2, 3, 4, 5, 6, 7, 8)"));
}

// Three requests cause a single look-up: the bridge has to remember that the class is absent and
// let later calls pass quietly.
TEST_F(Requests, AHostWithoutTheRoomIsLookedAtForItOnce) {
    host.missing.insert("DesktopRoom");
    services.hostMatch();
    services.sendScore(10, true);
    services.disconnectMatch();
    EXPECT_EQ(host.lookUps("DesktopRoom"), 1);
}

TEST_F(Requests, DashboardSignsInOnlyWhenThatIsNeededAndPossible) {
    EXPECT_TRUE(services.showDashboard());
    EXPECT_THAT(host.transcript(), ElementsAre("Quorrin2Activity.getSignedIn()"));

    host.signedIn = false;
    EXPECT_FALSE(services.showDashboard());
    EXPECT_EQ(host.transcript().back(), "Quorrin2Activity.beginManualSignIn()");

    // A host that cannot say whether it is online is treated as offline, so the player gets the
    // toast and no sign-in is begun.
    host.missing = {"isNetworkOnline"};
    EXPECT_FALSE(services.showDashboard());
    EXPECT_EQ(host.transcript().back(), "Quorrin2Activity.showOfflineToast()");
}

TEST_F(Requests, RankBelongsToTheLastBoardAskedForWhileSignedIn) {
    host.signedIn = false;
    EXPECT_EQ(services.getRankForLeaderboard("first"), host.text("SIGN_IN"));
    EXPECT_THAT(services.getCurrentRankData().leaderboard, IsEmpty());

    host.signedIn = true;
    EXPECT_EQ(services.getRankForLeaderboard("second"), host.text("SEARCHING"));
    // Signed out again, the third request must neither reach the host nor replace "second" as the
    // current board.
    host.signedIn = false;
    services.getRankForLeaderboard("third");
    EXPECT_THAT(host.calls("loadPlayerRank"), ElementsAre("second, true"));

    // The host's rank is set before the clearing. Afterwards the data must show 12, and still
    // under the board that was last asked for while signed in.
    host.loadedRank = 12;
    services.clearCurrentRankData();
    const auto [rank, board] = services.getCurrentRankData();
    EXPECT_EQ(rank, 12);
    EXPECT_EQ(board, "second");
}

} // namespace
} // namespace quorrin
