package com.davurazorovodi.brovak;

/** Controls the library's simple music player, which a desktop has no reason to do. */
public final class brovakActivity {
    private brovakActivity() {}

    public static native void pauseBGM();
    public static native void resumeBGM();
}
