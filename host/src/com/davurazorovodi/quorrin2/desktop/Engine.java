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

    /** Gives false when no game runs in a window. */
    private static native boolean showHostScreen(int screen, String title, String caption,
                                                 String button, int countdownMillis);

    private static native void hideHostScreen();

    /** The game window's own screens. */
    static final WindowScreens SCREENS = new WindowScreens();

    static final class WindowScreens implements HostScreens {
        /** The numbers of the screens, so that the end of one that was replaced finds no answer. */
        private int last;
        private int up;
        private Runnable counted;
        private Runnable dismissed;

        @Override
        public synchronized boolean show(String title, String caption, String button,
                                         int countdownMillis, Runnable ran, Runnable left) {
            up = ++last;
            counted = ran;
            dismissed = left;
            try {
                if (showHostScreen(up, title, caption, button, countdownMillis)) {
                    return true;
                }
            } catch (UnsatisfiedLinkError withoutTheLibrary) {
                // No game runs either.
            }
            up = 0;
            return false;
        }

        @Override
        public synchronized void hide() {
            up = 0;
            try {
                hideHostScreen();
            } catch (UnsatisfiedLinkError withoutTheLibrary) {
                // Nothing is shown.
            }
        }

        synchronized Runnable ended(int screen, boolean byPlayer) {
            if (screen != up || up == 0) {
                return null;
            }
            up = 0;
            return byPlayer ? dismissed : counted;
        }
    }

    /** Called by the library, on its own thread, when a screen ends by itself or by the player. */
    static void hostScreenEnded(int screen, boolean dismissed) {
        Runnable answer = SCREENS.ended(screen, dismissed);
        if (answer != null) {
            answer.run();
        }
    }
}
