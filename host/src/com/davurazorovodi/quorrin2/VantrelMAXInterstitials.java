package com.davurazorovodi.quorrin2;

/** Interstitial advertisements, of which a desktop has none. */
public final class VantrelMAXInterstitials {
    private VantrelMAXInterstitials() {}

    public static native void didDismissAd();

    public static boolean interstitialAvailable() {
        return false;
    }

    public static void loadInterstitial() {}

    public static void showInterstitial() {}
}
