package com.davurazorovodi.quorrin2;

/** A host's activity that does what a host should not, and lacks all other methods. */
public final class Quorrin2Activity {
    private Quorrin2Activity() {}

    public static boolean isGoogle() {
        throw new IllegalStateException("on purpose");
    }

    public static int getLoadedRank() {
        throw new IllegalStateException("on purpose");
    }

    public static String getLang() {
        throw new IllegalStateException("on purpose");
    }

    public static void showLeaderboards() {
        throw new IllegalStateException("on purpose");
    }

    public static String getGpgsUsername() {
        return null;
    }

    /** Shows how the key arrived. */
    public static String getLocalisedString(String key) {
        return key + " " + key.codePointCount(0, key.length());
    }
}
