package com.davurazorovodi.quorrin2;

/** A video network that has nothing to show on a desktop. */
public final class QRN2VungleHelper {
    private QRN2VungleHelper() {}

    public static native void watchedVideo();

    public static boolean hasAd() {
        return false;
    }

    public static void showAd() {}
}
