package com.davurazorovodi.quorrin2;

/** A video network that has nothing to show on a desktop. */
public final class QRN2ChartboostHelper {
    private QRN2ChartboostHelper() {}

    public static native void watchedVideo();

    public static boolean hasVideoAd() {
        return false;
    }

    public static void showVideoAd() {}
}
