package com.davurazorovodi.quorrin2.desktop;

/** Works out when to remind the player of a reward, from the delays that the library answers. */
final class Reminder {
    static final long NOT_WANTED = 99_999_999;

    /** The delays are whole seconds, so the reward can be ready that much before its time. */
    private static final long ROUNDING_SECONDS = 1;

    private long lastDelay = NOT_WANTED;
    private long dueAt = Long.MAX_VALUE;

    /** Takes the library's latest answer, and says whether the reminder is due now. */
    boolean isDue(long delay, long nowSeconds) {
        boolean due = nowSeconds + ROUNDING_SECONDS >= dueAt;
        if (due) {
            dueAt = Long.MAX_VALUE;
        }
        // The streak's delay does not count down, so only a changed answer sets a new time.
        if (delay != lastDelay) {
            boolean justGiven = due && delay <= 2 * ROUNDING_SECONDS;
            dueAt = delay == NOT_WANTED || justGiven ? Long.MAX_VALUE : nowSeconds + delay;
        }
        lastDelay = delay;
        return due;
    }
}
