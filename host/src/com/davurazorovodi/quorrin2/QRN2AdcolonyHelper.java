package com.davurazorovodi.quorrin2;

/** A video network that has nothing to show on a desktop. */
public final class QRN2AdcolonyHelper {
    private QRN2AdcolonyHelper() {}

    public static native void watchedVideo();
}
