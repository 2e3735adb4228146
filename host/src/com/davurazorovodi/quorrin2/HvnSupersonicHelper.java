package com.davurazorovodi.quorrin2;

/** An advertising network that has nothing to show on a desktop. */
public final class HvnSupersonicHelper {
    private HvnSupersonicHelper() {}

    public static native void RVfailed();
    public static native void watchedVideo();
    public static native void watchedVideoExp();
    public static native void watchedVideoExtraLife();
    public static native void watchedVideoGift();
    public static native void didDismissAd();

    public static void showInterstitialFirstPlay() {}
}
