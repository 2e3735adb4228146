package com.davurazorovodi.quorrin2;

/** An advertising network that has nothing to show on a desktop. */
public final class QRN2AdmobHelper {
    private QRN2AdmobHelper() {}

    public static native void didDismissAd();
}
