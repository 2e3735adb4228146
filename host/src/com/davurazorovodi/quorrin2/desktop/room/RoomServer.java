package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;
import java.io.Closeable;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ProtocolException;
import java.net.ServerSocket;
import java.net.Socket;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * The room: groups the players who join into matches, and relays within each match.
 *
 * A connection is one player in one match. Leaving closes it and playing again opens another, so
 * nothing said in an old match can reach a new one.
 */
public final class RoomServer implements Closeable {
    public static final int MIN_PLAYERS = 2;
    public static final int MAX_PLAYERS = 4;
    private static final int MAX_CONNECTIONS = 32;

    private final ServerSocket listener = new ServerSocket();
    private final int matchSize;

    // All guarded by this
    private final Set<Player> connected = new HashSet<>();
    private final List<Player> waiting = new ArrayList<>();
    private int lastId;

    RoomServer(InetSocketAddress address, int matchSize) throws IOException {
        this.matchSize = matchSize;
        try {
            listener.setReuseAddress(true);
            listener.bind(address);
        } catch (IOException e) {
            listener.close();
            throw e;
        }
        Link.startThread("room listener", this::acceptPlayers);
    }

    /** Where this machine reaches the room. */
    InetSocketAddress address() {
        InetAddress bound = listener.getInetAddress();
        return new InetSocketAddress(
            bound.isAnyLocalAddress() ? InetAddress.getLoopbackAddress() : bound,
            listener.getLocalPort());
    }

    @Override
    public synchronized void close() throws IOException {
        listener.close();
        connected.forEach(player -> player.link.close());
    }

    private void acceptPlayers() {
        while (!listener.isClosed()) {
            try {
                admit(listener.accept());
            } catch (IOException refused) {
                // That player's trouble, unless the room has been closed.
            }
        }
    }

    private synchronized void admit(Socket socket) throws IOException {
        if (connected.size() >= MAX_CONNECTIONS || listener.isClosed()) {
            socket.close();
            return;
        }
        Player player = new Player(++lastId, new Link(socket));
        connected.add(player);
        Link.startThread("room player", () -> {
            player.link.run(message -> receive(player, message));
            remove(player);
        });
    }

    private synchronized void receive(Player player, Message message) throws ProtocolException {
        if (player.match != null) {
            player.match.receive(player, message);
            return;
        }
        if (message.kind() != Kind.JOIN || message.numbers()[0] != Message.VERSION
            || waiting.contains(player)) {
            throw new ProtocolException(message.kind() + " outside a match");
        }
        waiting.add(player);
        if (waiting.size() == matchSize) {
            Match.start(waiting);
            waiting.clear();
        }
    }

    private synchronized void remove(Player player) {
        connected.remove(player);
        waiting.remove(player);
        if (player.match != null) {
            player.match.leave(player);
        }
    }
}
