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
import java.util.Comparator;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;

/**
 * The room: groups the players who join into matches, and relays within each match.
 *
 * A connection is one player in one match. Leaving closes it and playing again opens another, so
 * nothing said in an old match can reach a new one. A connection that does not join in time is
 * closed, and so is a player who does not show up in its match in time, or does not play once it
 * has begun: the seat goes to the next player waiting, so that a match begins only with players
 * who are there, and ends without waiting for one who never was. One address holds no more than a
 * few connections, and the players of an address whose players have not shown up come last.
 */
public final class RoomServer implements Closeable {
    public static final int MIN_PLAYERS = 2;
    public static final int MAX_PLAYERS = 4;
    /** For a connection to join, and for a player to show up in its match. */
    static final int PROMPT_MILLIS = 5000;
    /** From when the match begins: a game sends its score at once. */
    static final int PLAY_MILLIS = 20_000;
    private static final int MAX_CONNECTIONS = 32;
    /** Enough for a match of players on one machine, and to play again while the old ends. */
    private static final int MAX_CONNECTIONS_PER_ADDRESS = MAX_CONNECTIONS / 4;
    /** Addresses whose no-shows are remembered; beyond that the longest known is forgotten. */
    private static final int KNOWN_ADDRESSES = 256;
    /** A waiting player pings at least this often, unless it has gone. */
    private static final int LIVELY_MILLIS = Link.PING_MILLIS + 1000;

    private final ServerSocket listener = new ServerSocket();
    /** Closing the room drops the deadlines that are still to come. */
    private final ScheduledExecutorService deadlines =
        new ScheduledThreadPoolExecutor(1, work -> Link.daemonThread("room deadlines", work),
                                        new ThreadPoolExecutor.DiscardPolicy());
    private final int matchSize;

    // All guarded by this
    private final Set<Player> connected = new HashSet<>();
    private final List<Player> waiting = new ArrayList<>();
    /** The match that has not begun yet, which takes the players who join meanwhile. */
    private Match forming;
    private boolean lookAgainPending;
    private int lastId;
    /** The players of each address who did not show up in their match. */
    private final Map<InetAddress, Integer> noShows = new LinkedHashMap<>() {
        @Override
        protected boolean removeEldestEntry(Map.Entry<InetAddress, Integer> eldest) {
            return size() > KNOWN_ADDRESSES;
        }
    };

    RoomServer(InetSocketAddress address, int matchSize) throws IOException {
        this.matchSize = matchSize;
        try {
            listener.setReuseAddress(true);
            listener.bind(address);
        } catch (IOException e) {
            listener.close();
            deadlines.shutdownNow();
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
        deadlines.shutdownNow();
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
        InetAddress address = socket.getInetAddress();
        long fromThere = connected.stream().filter(p -> p.address.equals(address)).count();
        if (connected.size() >= MAX_CONNECTIONS || fromThere >= MAX_CONNECTIONS_PER_ADDRESS
            || listener.isClosed()) {
            socket.close();
            return;
        }
        Player player = new Player(++lastId, Link.toPlayer(socket), address);
        connected.add(player);
        closeUnlessInTime(player, () -> player.match != null || waiting.contains(player),
                          PROMPT_MILLIS);
        Link.startThread("room player", () -> {
            player.link.run(message -> receive(player, message));
            remove(player);
        });
    }

    private synchronized void receive(Player player, Message message) throws ProtocolException {
        if (player.match != null) {
            player.match.receive(player, message);
        } else if (message.kind() != Kind.JOIN || message.numbers()[0] != Message.VERSION
                   || waiting.contains(player)) {
            throw new ProtocolException(message.kind() + " outside a match");
        } else {
            waiting.add(player);
        }
        seatAndBegin();
    }

    private synchronized void remove(Player player) {
        connected.remove(player);
        waiting.remove(player);
        if (player.match != null) {
            player.match.leave(player);
        }
        seatAndBegin();
    }

    /**
     * Fills the match that has not begun with the waiting players who are still there. One who
     * has not been heard from lately is looked at again a little later.
     */
    private void seatAndBegin() {
        while (true) {
            if (forming != null && forming.isDone()) {
                forming = null;
            }
            List<Player> lively = waiting.stream()
                                      .filter(p -> p.link.heardWithin(LIVELY_MILLIS))
                                      .sorted(Comparator.comparingInt(this::noShowsOf))
                                      .toList();
            if (lively.size() < waiting.size() && !lookAgainPending) {
                lookAgainPending = true;
                deadlines.schedule(() -> {
                    synchronized (this) {
                        lookAgainPending = false;
                        seatAndBegin();
                    }
                }, Link.PING_MILLIS, TimeUnit.MILLISECONDS);
            }
            if (forming == null) {
                if (lively.size() < matchSize) {
                    return;
                }
                forming = new Match(matchSize);
            }
            for (Player player : lively) {
                if (!forming.hasSeat()) {
                    break;
                }
                waiting.remove(player);
                forming.seat(player);
                closeUnlessShownUp(player);
            }
            for (Player player : forming.beginWhenComplete()) {
                closeUnlessInTime(player, () -> player.played || player.gone, PLAY_MILLIS);
            }
            if (!forming.isDone()) {
                return;
            }
        }
    }

    private int noShowsOf(Player player) {
        return noShows.getOrDefault(player.address, 0);
    }

    private void closeUnlessShownUp(Player player) {
        closeUnlessInTime(player, () -> {
            boolean done = player.hasShownUp() || !connected.contains(player);
            if (!done) {
                noShows.merge(player.address, 1, Integer::sum);
            }
            return done;
        }, PROMPT_MILLIS);
    }

    private void closeUnlessInTime(Player player, BooleanSupplier done, int millis) {
        deadlines.schedule(() -> {
            synchronized (this) {
                if (!done.getAsBoolean()) {
                    player.link.close();
                }
            }
        }, millis, TimeUnit.MILLISECONDS);
    }
}
