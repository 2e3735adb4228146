/*
 * Asks the host's advert classes whether a video or interstitial is ready, and has them show it.
 * Rewarded videos share one class, and a show that cannot be started ends in videoFailed. Apart
 * from these, three network helpers form a rotation: showVideoAdSelector tries the one at the
 * current index, and only incrementVideoAdType moves the index on, so the caller decides when to
 * change networks.
 */
#include "game/bridge/CrossPlat.h"

#include "engine/core/Engine.h"
#include "game/app/UpCalls.h"
#include "game/bridge/HostCalls.h"

namespace quorrin {
namespace {

bool editionHasVideos() {
    // The host is asked about the second edition only when it has denied being the first.
    return CrossPlat::isGoogle() || CrossPlat::isKesp();
}

// The four rewards share this one answer; none has a stock of videos of its own.
bool hasVideoForReward() {
    return editionHasVideos() && CrossPlat::hasVideoAd();
}

/// The caller has paused the engine or the audio, and counts on an answer to resume it.
void showRewardedVideo(std::string_view method) {
    // tellHost is false without a host, or when the method is missing or throws. True means only
    // that the call went through, so a video that fails later has to be reported by the host.
    if (!tellHost(hostClass::rewardedVideos, method))
        CrossPlat::videoFailed();
}

struct VideoNetwork {
    HostClass owner;
    std::string_view hasMethod;
    std::string_view showMethod;

    bool hasVideo() const { return askHost<bool>(owner, hasMethod).value_or(false); }
    // The check comes first, so a network without a video is never told to show one. The result is
    // true only if the show call went through as well.
    bool show() const { return hasVideo() && tellHost(owner, showMethod); }
};

constexpr VideoNetwork unity{hostClass::unity, "hasAd", "showAd"};
/// Another network's class serves this place in the rotation.
constexpr VideoNetwork adColony{hostClass::vungle, "hasAd", "showAd"};
constexpr VideoNetwork chartboost{hostClass::chartboost, "hasVideoAd", "showVideoAd"};

} // namespace

bool CrossPlat::hasVideoAd() {
    return editionHasVideos() &&
           askHost<bool>(hostClass::rewardedVideos, "RVavailable").value_or(false);
}

bool CrossPlat::hasVideoAdExtraLife() {
    return hasVideoForReward();
}

bool CrossPlat::hasVideoAdExp() {
    return hasVideoForReward();
}

bool CrossPlat::hasVideoAdStreak() {
    return hasVideoForReward();
}

bool CrossPlat::hasVideoAdGift() {
    return hasVideoForReward();
}

void CrossPlat::showVideoAd() {
    showRewardedVideo("showRV");
}

void CrossPlat::showVideoAdExtraLife() {
    showRewardedVideo("showRVExtraLife");
}

void CrossPlat::showVideoAdExp() {
    showRewardedVideo("showRVExp");
}

void CrossPlat::showVideoAdGift() {
    showRewardedVideo("showRVGift");
}

void CrossPlat::showVideoAdStreak() {
    showRewardedVideo("showRVStreak");
}

void CrossPlat::videoFailed() {
    engine::Engine::ifAlive([](engine::Engine& engine) {
        // Resuming happens within this call, while giving up the video waits for the game thread.
        engine.resume();
        // Only the first failure finds a video to give up.
        engine.runOnGameThread("video failed", upcall::rewardedVideoFailed,
                               engine::WorkQueue::keepFirst);
    });
}

bool CrossPlat::hasVideoAdChartboost() {
    return chartboost.hasVideo();
}

bool CrossPlat::hasVideoAdAdcolony() {
    return adColony.hasVideo();
}

bool CrossPlat::hasVideoAdUnity() {
    return unity.hasVideo();
}

bool CrossPlat::showVideoAdChartboost() {
    return chartboost.show();
}

bool CrossPlat::showVideoAdAdColony() {
    return adColony.show();
}

bool CrossPlat::showVideoAdUnity() {
    return unity.show();
}

bool CrossPlat::showVideoAdSelector() const {
    // The position is the rotation index: 0 for Unity, 1 for the adColony entry, 2 for Chartboost.
    // Another network needs both an entry here and a higher videoNetworks, as a place without an
    // entry would hold a null function pointer.
    constexpr std::array<bool (*)(), videoNetworks> rotation{showVideoAdUnity, showVideoAdAdColony,
                                                             showVideoAdChartboost};
    return rotation[videoAdRotation]();
}

void CrossPlat::incrementVideoAdType() {
    // The index wraps within 0 to 2: from 2 it goes to 3 % 3 = 0.
    videoAdRotation = (videoAdRotation + 1) % videoNetworks;
}

void CrossPlat::cbCacheInterstitialGameover() {
    tellHost(hostClass::interstitials, "loadInterstitial");
}

bool CrossPlat::cbHasCachedInterstitialGameover() {
    return askHost<bool>(hostClass::interstitials, "interstitialAvailable").value_or(false);
}

void CrossPlat::cbShowInterstitialGameover() {
    // Whether an interstitial is loaded is not checked here; cbHasCachedInterstitialGameover
    // answers that.
    tellHost(hostClass::interstitials, "showInterstitial");
}

void CrossPlat::cbShowInterstitialGameoverFirstPlay() {
    // Both classes are called by the same method name. Without an answer about the edition, the
    // supersonic class is used.
    tellHost(isKesp() ? hostClass::publisher : hostClass::supersonic, "showInterstitialFirstPlay");
}

} // namespace quorrin
