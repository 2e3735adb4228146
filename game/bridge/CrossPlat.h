#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// Every request that the game makes of its host, apart from the games service.
///
/// Each call returns at once; what the host has to find out first comes back through HostEvents.h.
/// A host that lacks a method answers false, 0 or the empty text. Only the video rotation needs the
/// object, so the rest works before the application has created it.
class CrossPlat {
public:
    CrossPlat();
    CrossPlat(const CrossPlat&) = delete;
    CrossPlat& operator=(const CrossPlat&) = delete;

    // Editions. A host that cannot say counts as the Google edition.
    static bool isGoogle();
    static bool isKesp();

    // Texts
    static std::string getLocalisedString(std::string_view key);
    static std::string getLang();
    static bool isIndonesian();

    // Messages that the host shows
    static void showToast(std::string_view text, bool brief);
    static void showOfflineMessage();
    static void alertviewQuitting();

    // Save data and reminders
    static void requestBackup();
    static void setAlertsOn(bool on);
    static int getSpecialEventInt();

    static bool isNetworkOnline();

    // Questions that the host answers later
    static void getInternetTimeAsynch();
    static void saveInternetTimeAsynch();
    static void internetIsOn();

    // Analytics
    static void setAnalyticsScreen(std::string_view screen);
    static void sendAnalyticsEvent(std::string_view category, std::string_view action,
                                   std::string_view label, int value);
    static void setFirebaseUserProperty(std::string_view name, std::string_view value);

    // Sharing the score picture, which the host finds in the writable folder
    static void showShareSheet(int score);
    static void sharePicFB();
    static void sharePicTW();

    // Promotion of the maker's next game
    static void checkOrletDate();
    static bool isParvenkoOut();
    static void openOrletLink();

    // Quests
    static int getAcceptedQuestsCount();
    static int getOpenQuestsCount();
    static bool hasOpenQuests();
    static int getQuestProgress();
    static void loadQuests();
    static void showOpenQuests();
    static void incrementQuest(std::string_view eventId, int amount);

    // Rewarded videos. A show that the host lacks is reported back as a failed video.
    static bool hasVideoAd();
    static bool hasVideoAdExtraLife();
    static bool hasVideoAdExp();
    static bool hasVideoAdStreak();
    static bool hasVideoAdGift();
    static void showVideoAd();
    static void showVideoAdExtraLife();
    static void showVideoAdExp();
    static void showVideoAdGift();
    static void showVideoAdStreak();
    /// Any thread. Resumes the engine at once, and then whatever waited for the video.
    static void videoFailed();

    // Videos of single networks, and the rotation between them. True means shown.
    static bool hasVideoAdChartboost();
    static bool hasVideoAdAdcolony();
    static bool hasVideoAdUnity();
    static bool showVideoAdChartboost();
    static bool showVideoAdAdColony();
    static bool showVideoAdUnity();
    bool showVideoAdSelector() const;
    void incrementVideoAdType();

    // Interstitials
    static void cbCacheInterstitialGameover();
    static bool cbHasCachedInterstitialGameover();
    static void cbShowInterstitialGameover();
    static void cbShowInterstitialGameoverFirstPlay();
    static bool cbHasCachedInterstitialGameoverFirstPlay() { return false; }

    // These have nothing to do on this platform.
    static void retrieveSpecialEventInt() {}
    static void openDeviceSettings() {}
    static void checkNotificationsPermissions() {}
    static void shareSheetClosed() {}
    static void appiraterInit() {}
    static void cbCacheMoreGames() {}
    static void cbShowMoreGames() {}

private:
    static constexpr int videoNetworks = 3;

    int videoAdRotation;
};

} // namespace quorrin
