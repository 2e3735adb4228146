package com.davurazorovodi.quorrin2.desktop;

import java.util.function.Consumer;

/** The library's desktop back end. */
final class Engine {
    private Engine() {}

    /** Starts loading the graphics driver, while the host makes itself ready; returns at once. */
    static native void prepareWindow();

    /** Runs the game in a window, on the calling thread, until it ends. Gives the exit status. */
    static native int run(int width, int height, String assetFolder, String dataFolder);

    /** Sends the game to the background, or brings it back. */
    static native void setCovered(boolean covered);

    /** The same as an object; not a method reference, whose first use would slow the start. */
    static final Consumer<Boolean> COVER = new Consumer<>() {
        @Override
        public void accept(Boolean covered) {
            setCovered(covered);
        }
    };

    /** Refreshes save.bak, and waits for the disk. */
    static native void backUpSaveData();

    /** Called by the library, once. */
    static void firstFrameShown() {
        DesktopHost.host().gameStarted();
    }
}
