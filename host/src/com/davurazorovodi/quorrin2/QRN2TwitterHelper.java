package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

/** The second button of the share popup. */
public final class QRN2TwitterHelper {
    private QRN2TwitterHelper() {}

    public static void sendShareTwit(String folder) {
        host().sharePicture(folder);
    }
}
