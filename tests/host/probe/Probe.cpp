// A library for BridgeTest.java: the bridge's outgoing calls, made through real JNI.

#include "engine/host/HostLookup.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/jni/JavaHost.h"
#include "tests/support/engine/EngineHarness.h"

#include <sstream>
#include <thread>

namespace {

using namespace quorrin;

/// One line of "name=answer" for each call that has an answer.
std::string askEverything() {
    GameCenterVantrel services;
    std::ostringstream answers;
    // Without this, a bool would print as 1 or 0 and look like a count or a rank.
    answers << std::boolalpha;
    const auto note = [&](const char* name, const auto& answer) {
        answers << name << '=' << answer << '\n';
    };

    note("isGoogle", CrossPlat::isGoogle());
    note("isKesp", CrossPlat::isKesp());
    note("text", CrossPlat::getLocalisedString("SCORE"));
    // U+1F52B needs two UTF-16 units in a Java string and four bytes in standard UTF-8, while
    // JNI's modified UTF-8 would give six. The letters on both sides show whether the conversion
    // keeps its place.
    note("astralText", CrossPlat::getLocalisedString("a\U0001F52Bb"));
    note("getLang", CrossPlat::getLang());
    note("isIndonesian", CrossPlat::isIndonesian());
    note("isNetworkOnline", CrossPlat::isNetworkOnline());
    note("isParvenkoOut", CrossPlat::isParvenkoOut());
    note("acceptedQuests", CrossPlat::getAcceptedQuestsCount());
    note("openQuests", CrossPlat::getOpenQuestsCount());
    note("questProgress", CrossPlat::getQuestProgress());
    note("hasVideoAd", CrossPlat::hasVideoAd());
    // Stops at the first network that says yes, so the later ones are asked only while the earlier
    // ones say no.
    note("networkVideo", CrossPlat::hasVideoAdChartboost() || CrossPlat::hasVideoAdAdcolony() ||
                             CrossPlat::hasVideoAdUnity());
    note("interstitial", CrossPlat::cbHasCachedInterstitialGameover());
    note("isLoggedIn", services.isLoggedIn());
    note("displayName", services.getDisplayName());
    note("rank", services.getCurrentRankData().rank);
    return answers.str();
}

// None of these calls adds a line to the report itself; what they log reaches it when
// callEverything drains the log at the end.
void tellEverything() {
    CrossPlat::showToast("toast", true);
    CrossPlat::showOfflineMessage();
    CrossPlat::alertviewQuitting();
    CrossPlat::requestBackup();
    CrossPlat::getInternetTimeAsynch();
    CrossPlat::saveInternetTimeAsynch();
    CrossPlat::internetIsOn();
    CrossPlat::setAnalyticsScreen("screen");
    CrossPlat::sendAnalyticsEvent("category", "action", "label \U0001F52B", -7);
    CrossPlat::setFirebaseUserProperty("name", "value");
    CrossPlat::sharePicFB();
    CrossPlat::sharePicTW();
    CrossPlat::checkOrletDate();
    CrossPlat::openOrletLink();
    CrossPlat::loadQuests();
    CrossPlat::showOpenQuests();
    CrossPlat::incrementQuest("event", 1);
    CrossPlat::showVideoAd();
    CrossPlat::showVideoAdExtraLife();
    CrossPlat::showVideoAdExp();
    CrossPlat::showVideoAdGift();
    CrossPlat::showVideoAdStreak();
    CrossPlat::cbCacheInterstitialGameover();
    CrossPlat::cbShowInterstitialGameover();
    CrossPlat::cbShowInterstitialGameoverFirstPlay();

    GameCenterVantrel services;
    services.showDashboard();
    services.showAchievements();
    services.showScores();
    services.postAchievement("achievement", 100);
    services.postScore("board", 120);
    services.getRankForLeaderboard("board");
    services.hostMatch();
    services.sendMatchReady();
    services.sendAvatar({});
    services.sendScore(120, true);
    services.disconnectMatch();
}

/// Claims to have the networks' videos, so that their shows reach the real host too.
class HostWithNetworkVideos : public JavaHost {
public:
    using JavaHost::JavaHost;

    std::optional<HostValue> invoke(const HostCall& call) override {
        // The real call goes out first even when its answer will be replaced, and a call without
        // an answer stays without one.
        const auto answer = JavaHost::invoke(call);
        // A method named hasVideoAd would get true whatever Java said, while one named isLoggedIn
        // keeps its own answer.
        const bool claims = pretending && answer && call.method.starts_with("has");
        return claims ? HostValue(true) : answer;
    }

    // Off while the report takes its answers, so that these are the host's own. Switched on only
    // after the other thread has been joined, so a plain bool needs no lock.
    bool pretending = false;
};

} // namespace

/// Makes every call `times` over without returning to Java, so that leaked references pile up, and
/// asks once more from a thread that Java has never seen. Gives the first answers, then a line for
/// each warning and each error.
extern "C" JNIEXPORT jstring JNICALL
Java_com_davurazorovodi_quorrin2_desktop_BridgeTest_callEverything(JNIEnv* env, jclass,
                                                                   jclass hostClass, jint times) {
    // Declared before the harness, hence destroyed after it, so the host outlives the engine that
    // the harness runs.
    HostWithNetworkVideos host(env, hostClass);
    support::EngineHarness harness;
    harness.startEmpty();

    std::string report = askEverything();
    std::thread([&] {
        // The comparison is evaluated before the append, so it sees just the first answers. The
        // immediate join keeps the report to one thread at a time.
        report += askEverything() == report ? "otherThread=same\n" : "otherThread=differs\n";
    }).join();

    host.pretending = true;
    for (int i = 0; i < times; ++i) {
        askEverything();
        tellEverything();
        CrossPlat::showVideoAdChartboost();
        CrossPlat::showVideoAdAdColony();
        CrossPlat::showVideoAdUnity();
    }
    // Warnings come first whatever order they were logged in, so the report does not tell which of
    // them preceded an error.
    for (const auto& warning : harness.log().takeWarnings())
        report += "warning=" + warning + '\n';
    for (const auto& error : harness.log().takeErrors())
        report += "error=" + error + '\n';
    return engine::toHostString(env, report);
}
