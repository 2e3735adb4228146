package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;

/** What the room knows of one connection. */
final class Player {
    final int id;
    final Link link;

    /** Null until enough players have joined. */
    Match match;
    /** The player's lobby is on screen, so that what is sent will not be dropped. */
    boolean ready;
    boolean gone;
    /** As the others hear it; null until it has come. */
    Message avatar;
    int score;
    boolean alive = true;

    Player(int id, Link link) {
        this.id = id;
        this.link = link;
    }

    /** Whether the player's lobby is on screen with the avatar in it. */
    boolean hasShownUp() {
        return ready && avatar != null;
    }

    Message scoreReport() {
        return Message.of(Kind.PEER_SCORE, id, score, alive ? 1 : 0);
    }
}
