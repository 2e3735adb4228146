package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;
import java.net.ProtocolException;
import java.util.ArrayList;
import java.util.List;

/**
 * The players of one match in the room, and what each of them has to hear of the others. Until it
 * begins, a player who leaves before the others have seen its avatar gives the seat back.
 */
final class Match {
    private final int size;
    private final List<Player> players = new ArrayList<>();
    private boolean begun;

    Match(int size) {
        this.size = size;
    }

    boolean hasSeat() {
        return !begun && players.size() < size;
    }

    boolean isDone() {
        return begun || players.isEmpty();
    }

    void seat(Player player) {
        players.add(player);
        player.match = this;
        player.link.send(Message.of(Kind.CONNECTED));
    }

    void receive(Player player, Message message) throws ProtocolException {
        switch (message.kind()) {
            case READY -> catchUp(player);
            case AVATAR -> showAvatar(player, message);
            case SCORE -> {
                player.played = true;
                report(player, message.numbers()[0], message.numbers()[1] != 0);
            }
            default -> throw new ProtocolException(message.kind() + " from a player in a match");
        }
    }

    void leave(Player player) {
        if (!begun && player.avatar == null) {
            players.remove(player);
            return;
        }
        player.gone = true;
        report(player, player.score, false);
    }

    /**
     * Once every player there has shown up, and there are enough of them. Returns the players
     * of a match that has just begun, and none otherwise.
     */
    List<Player> beginWhenComplete() {
        if (!begun && players.size() >= RoomServer.MIN_PLAYERS
            && players.stream().allMatch(p -> p.gone || p.hasShownUp())) {
            begun = true;
            tellOthers(null, Message.of(Kind.BEGIN));
            return List.copyOf(players);
        }
        return List.of();
    }

    private void catchUp(Player player) {
        if (player.ready) {
            return;
        }
        player.ready = true;
        for (Player other : players) {
            if (other != player && other.avatar != null) {
                player.link.send(other.avatar);
                if (other.score != 0 || !other.alive) {
                    player.link.send(other.scoreReport());
                }
            }
        }
    }

    private void showAvatar(Player player, Message avatar) {
        if (player.avatar == null) {
            player.avatar = avatar.from(player.id, Kind.PEER_AVATAR);
            tellOthers(player, player.avatar);
        }
    }

    /** Only news is passed on, and a death is final. */
    private void report(Player player, int score, boolean alive) {
        if (!player.alive || (alive && score == player.score)) {
            return;
        }
        player.score = score;
        player.alive = alive;
        if (player.avatar != null) {
            tellOthers(player, player.scoreReport());
        }
    }

    /** Without a speaker, every player hears it. */
    private void tellOthers(Player speaker, Message message) {
        for (Player player : players) {
            if (player != speaker && player.ready && !player.gone) {
                player.link.send(message);
            }
        }
    }
}
