package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

/** The first button of the share popup. */
public final class QRN2FBShare {
    private QRN2FBShare() {}

    public static void sharePic(String folder) {
        host().sharePicture(folder);
    }
}
