package com.davurazorovodi.quorrin2.desktop;

/**
 * The host's own full screens, which the game's window draws over the game, as a phone shows its
 * own screens over a game. One is up at a time; a new one takes the place of the last, which then
 * gives no answer.
 */
interface HostScreens {
    /**
     * With a countdown of that many milliseconds, which ends in `counted`, or with a spinner when
     * there are none. `dismissed` follows a press of the button or Esc. False when no game window
     * runs to show it.
     */
    boolean show(String title, String caption, String button, int countdownMillis,
                 Runnable counted, Runnable dismissed);

    /** Takes away the screen that is up, without an answer. */
    void hide();
}
