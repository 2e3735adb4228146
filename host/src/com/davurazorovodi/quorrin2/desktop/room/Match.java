package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;
import java.net.ProtocolException;
import java.util.List;

/** The players of one match in the room, and what each of them has to hear of the others. */
final class Match {
    private final List<Player> players;
    private boolean begun;

    private Match(List<Player> players) {
        this.players = List.copyOf(players);
    }

    static void start(List<Player> players) {
        Match match = new Match(players);
        for (Player player : players) {
            player.match = match;
            player.link.send(Message.of(Kind.CONNECTED));
        }
    }

    void receive(Player player, Message message) throws ProtocolException {
        switch (message.kind()) {
            case READY -> catchUp(player);
            case AVATAR -> showAvatar(player, message);
            case SCORE -> report(player, message.numbers()[0], message.numbers()[1] != 0);
            default -> throw new ProtocolException(message.kind() + " from a player in a match");
        }
        beginWhenComplete();
    }

    void leave(Player player) {
        player.gone = true;
        report(player, player.score, false);
        beginWhenComplete();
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

    private void beginWhenComplete() {
        if (!begun && players.stream().allMatch(p -> p.gone || (p.ready && p.avatar != null))) {
            begun = true;
            tellOthers(null, Message.of(Kind.BEGIN));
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
