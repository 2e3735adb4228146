package com.davurazorovodi.quorrin2.desktop;

/** What the host has to say on the terminal. */
public final class Log {
    private Log() {}

    public static void problem(String message) {
        System.err.println("quorrin2: " + message);
    }
}
