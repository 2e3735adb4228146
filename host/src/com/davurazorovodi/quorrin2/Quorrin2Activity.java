package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

import com.davurazorovodi.quorrin2.desktop.Options.Edition;

/** The host's main activity, as the library sees it. */
public final class Quorrin2Activity {
    private Quorrin2Activity() {}

    // Calls into the library
    public static native void passEventInt(int event);
    public static native void JNIQuit();
    public static native long checkNotifsFreeGift();
    public static native long checkNotifsDailyStreak();
    public static native void checkNotifsDelayed();
    public static native void compareInternetTime(long seconds);
    public static native void saveInternetTime(long seconds);
    public static native void hasConnection();
    public static native void doesNotHaveConnection();

    // Editions and language

    public static boolean isGoogle() {
        return host().options.edition == Edition.GOOGLE;
    }

    public static boolean isKesp() {
        return host().options.edition == Edition.PUBLISHER;
    }

    public static String getLocalisedString(String key) {
        return host().texts.game(key);
    }

    public static String getLang() {
        return host().options.language;
    }

    public static boolean isIndonesian() {
        return getLang().equals("id");
    }

    // The application

    public static void requestBackup() {
        host().backUpSoon();
    }

    public static void showQuitAlert() {
        host().dialogs.confirmQuit(Quorrin2Activity::JNIQuit);
    }

    // Promotion of the next game, whose date never comes here

    public static void checkOrletDate() {}

    public static boolean isParvenkoOut() {
        return false;
    }

    public static void openOrletLink() {
        host().openNextGamePage();
    }

    // Analytics

    public static void setScreenName(String name) {
        host().analytics.record("screen", name);
    }

    public static void sendEvent(String category, String action, String label, int value) {
        host().analytics.record("event", category, action, label, Integer.toString(value));
    }

    public static void sendFirebaseUserProperty(String name, String value) {
        host().analytics.record("property", name, value);
    }

    // The network, and the system clock standing in for its time

    public static boolean isNetworkOnline() {
        return !host().options.offline;
    }

    public static void showOfflineToast() {
        host().toast("offline");
    }

    public static void connectionCheck() {
        host().thread.post(isNetworkOnline() ? Quorrin2Activity::hasConnection
                                             : Quorrin2Activity::doesNotHaveConnection);
    }

    public static void checkInternetTime() {
        host().thread.post(() -> compareInternetTime(internetTime()));
    }

    public static void saveInternetTime() {
        host().thread.post(() -> saveInternetTime(internetTime()));
    }

    /** Zero tells the library that there is none. */
    private static long internetTime() {
        return isNetworkOnline() ? System.currentTimeMillis() / 1000 : 0;
    }

    // The games service

    public static boolean getSignedIn() {
        return host().services().isSignedIn();
    }

    public static void beginManualSignIn() {
        host().services().signIn();
    }

    public static String getGpgsUsername() {
        return getSignedIn() ? host().options.name : null;
    }

    public static void showAchievements() {
        host().services().showAchievements();
    }

    public static void updateAchievement(String id, int percent) {
        host().services().updateAchievement(id, percent);
    }

    public static void showLeaderboards() {
        host().services().showLeaderboards();
    }

    public static void reportScore(String board, int score) {
        host().services().reportScore(board, score);
    }

    public static void loadPlayerRank(String board, boolean reload) {
        host().services().loadRank(board);
    }

    public static int getLoadedRank() {
        return host().services().loadedRank();
    }
}
