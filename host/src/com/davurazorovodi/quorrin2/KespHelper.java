package com.davurazorovodi.quorrin2;

/** The publisher edition's advertisements, of which a desktop has none. */
public final class KespHelper {
    private KespHelper() {}

    public static native void watchedVideo();
    public static native void watchedVideoExp();
    public static native void watchedVideoGift();
    public static native void didDismissAd();

    public static void showInterstitialFirstPlay() {}
}
