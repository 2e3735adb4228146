package com.davurazorovodi.quorrin2.desktop;

/** The library's desktop back end. */
final class Engine {
    private Engine() {}

    /** Runs the game in a window, on the calling thread, until it ends. Gives the exit status. */
    static native int run(int width, int height, String assetFolder, String dataFolder);

    /** Sends the game to the background, or brings it back. */
    static native void setCovered(boolean covered);

    /** Refreshes save.bak, and waits for the disk. */
    static native void backUpSaveData();

    /** Called by the library, once. */
    static void firstFrameShown() {
        DesktopHost.host().gameStarted();
    }
}
