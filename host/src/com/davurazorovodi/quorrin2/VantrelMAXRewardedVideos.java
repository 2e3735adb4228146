package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

/** Rewarded videos. */
public final class VantrelMAXRewardedVideos {
    private VantrelMAXRewardedVideos() {}

    // Calls into the library
    public static native void RVfailed();
    public static native void watchedVideo();
    public static native void watchedVideoExp();
    public static native void watchedVideoExtraLife();
    public static native void watchedVideoGift();

    public static boolean RVavailable() {
        return Quorrin2Activity.isNetworkOnline();
    }

    public static void showRV() {
        show(VantrelMAXRewardedVideos::watchedVideo);
    }

    public static void showRVExtraLife() {
        show(VantrelMAXRewardedVideos::watchedVideoExtraLife);
    }

    public static void showRVExp() {
        show(VantrelMAXRewardedVideos::watchedVideoExp);
    }

    public static void showRVGift() {
        show(VantrelMAXRewardedVideos::watchedVideoGift);
    }

    /** The library remembers by itself whether the gift was a streak's. */
    public static void showRVStreak() {
        showRVGift();
    }

    private static void show(Runnable watched) {
        host().showVideo(watched, VantrelMAXRewardedVideos::RVfailed);
    }
}
