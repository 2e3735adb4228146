package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;
import java.net.InetAddress;

/** What the room knows of one connection. */
final class Player {
    final int id;
    final Link link;
    final InetAddress address;

    /** Null until enough players have joined. */
    Match match;
    /** The player's lobby is on screen, so that what is sent will not be dropped. */
    boolean ready;
    boolean gone;
    /** As the others hear it; null until it has come. */
    Message avatar;
    int score;
    boolean alive = true;
    /** It has sent a score, as a game does when its round is about to begin. */
    boolean played;

    Player(int id, Link link, InetAddress address) {
        this.id = id;
        this.link = link;
        this.address = address;
    }

    /** Whether the player's lobby is on screen with the avatar in it. */
    boolean hasShownUp() {
        return ready && avatar != null;
    }

    Message scoreReport() {
        return Message.of(Kind.PEER_SCORE, id, score, alive ? 1 : 0);
    }
}
