package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

/** The local player's side of an online match. A phone's host has no such class. */
public final class DesktopRoom {
    private DesktopRoom() {}

    public static void hostMatch() {
        host().inRoom(room -> room.join());
    }

    public static void sendMatchReady() {
        host().inRoom(room -> room.sendReady());
    }

    public static void sendAvatar(int face, int glasses, int hair, int hat, int shoes, int torso,
                                  int weapon, int wins) {
        host().inRoom(
            room -> room.sendAvatar(face, glasses, hair, hat, shoes, torso, weapon, wins));
    }

    public static void sendScore(int score, boolean alive) {
        host().inRoom(room -> room.sendScore(score, alive));
    }

    public static void disconnectMatch() {
        host().leaveRoom();
    }
}
