package com.davurazorovodi.quorrin2.desktop.room;

import com.davurazorovodi.quorrin2.desktop.HostThread;
import com.davurazorovodi.quorrin2.desktop.Log;
import com.davurazorovodi.quorrin2.desktop.Options;
import com.davurazorovodi.quorrin2.desktop.room.Message.Kind;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.ProtocolException;
import java.net.Socket;
import java.util.Arrays;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.Future;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;

/**
 * The local player's place in the room, which it also opens when the options say so. All of it,
 * the listener included, runs on the host's thread. Outside a match, sending does nothing.
 */
public final class RoomClient {
    public enum Failure { NONE_GIVEN, CANNOT_OPEN, UNREACHABLE, LOST }

    public interface Listener {
        void waitingBegan(Runnable cancel);
        void waitingEnded();
        void failed(Failure failure);

        /** Repeated until leave: the game drops it while its match is not yet on screen. */
        void cancelled();
        /** Repeated until sendReady, for the same reason. */
        void connected();
        void avatar(int player, int[] outfitAndWins, String name);
        void began();
        void score(int player, int score, boolean alive);
    }

    private static final int REPEAT_MILLIS = 300;
    private static final int CONNECT_MILLIS = 5000;
    /**
     * What the room has said that the host's thread has still to pass on. The room waits while
     * the game is behind, and a room that keeps it waiting for long is given up.
     */
    private static final int MOST_UNHEARD = 64;

    private final Options options;
    private final HostThread thread;
    private final Listener listener;

    /** Stays open between matches. */
    private RoomServer server;
    /** Null outside a match. */
    private Link link;
    private boolean waiting;
    private boolean hasOpponents;
    private Future<?> repeated;
    /** The opponents of this match, at most as many as a match has. */
    private final Set<Integer> opponents = new HashSet<>();
    /** The last score of each opponent who is still playing. */
    private final Map<Integer, Integer> playing = new LinkedHashMap<>();

    public RoomClient(Options options, HostThread thread, Listener listener) {
        this.options = options;
        this.thread = thread;
        this.listener = listener;
    }

    public void join() {
        leave();
        if (options.room == null) {
            fail(Failure.NONE_GIVEN);
            return;
        }
        if (options.hostsRoom && !openRoom()) {
            fail(Failure.CANNOT_OPEN);
            return;
        }

        Socket socket = new Socket();
        Link joining = new Link(socket);
        link = joining;
        link.send(Message.of(Kind.JOIN, Message.VERSION));
        waiting = true;
        listener.waitingBegan(() -> ifCurrent(joining, this::cancel));
        Link.startThread("room reader", () -> follow(joining, socket));
    }

    public void sendReady() {
        if (inMatch()) {
            stopRepeating();
            link.send(Message.of(Kind.READY));
        }
    }

    public void sendAvatar(int... outfitAndWins) {
        if (inMatch()) {
            link.send(new Message(Kind.AVATAR, outfitAndWins, options.name));
        }
    }

    public void sendScore(int score, boolean alive) {
        if (inMatch()) {
            link.send(Message.of(Kind.SCORE, score, alive ? 1 : 0));
        }
    }

    public void leave() {
        stopRepeating();
        stopWaiting();
        playing.clear();
        opponents.clear();
        hasOpponents = false;
        if (link != null) {
            link.finish();
            link = null;
        }
    }

    private boolean inMatch() {
        return link != null && !waiting;
    }

    private boolean openRoom() {
        try {
            if (server == null) {
                server = new RoomServer(givenAddress(), options.players);
            }
            return true;
        } catch (IOException e) {
            Log.problem("cannot open the room: " + e.getMessage());
            return false;
        }
    }

    private InetSocketAddress givenAddress() {
        return new InetSocketAddress(options.room.getHostString(), options.room.getPort());
    }

    /** The reader's thread, from connecting to the end of the link. */
    private void follow(Link followed, Socket socket) {
        try {
            socket.connect(options.hostsRoom ? server.address() : givenAddress(), CONNECT_MILLIS);
        } catch (IOException e) {
            Log.problem("cannot reach the room: " + e.getMessage());
            followed.close();
            thread.post(() -> ifCurrent(followed, () -> fail(Failure.UNREACHABLE)));
            return;
        }
        Semaphore unheard = new Semaphore(MOST_UNHEARD);
        followed.run(message -> {
            try {
                if (!unheard.tryAcquire(Link.SILENCE_MILLIS, TimeUnit.MILLISECONDS)) {
                    throw new ProtocolException("the game does not keep up with the room");
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw new ProtocolException("interrupted");
            }
            thread.post(() -> {
                unheard.release();
                ifCurrent(followed, () -> receive(message));
            });
        });
        thread.post(() -> ifCurrent(followed, this::roomLost));
    }

    /** What still comes from a match that the player has left means nothing. */
    private void ifCurrent(Link source, Runnable step) {
        if (source == link) {
            step.run();
        }
    }

    private void receive(Message message) {
        int[] numbers = message.numbers();
        switch (message.kind()) {
            case CONNECTED -> {
                stopWaiting();
                repeat(listener::connected);
            }
            case PEER_AVATAR -> opponentShowedUp(numbers[0], message);
            case PEER_SCORE -> opponentScored(numbers[0], numbers[1], numbers[2] != 0);
            case BEGIN -> listener.began();
            default -> link.close();
        }
    }

    /** A room names no more players than a match holds, and each once. */
    private void opponentShowedUp(int player, Message avatar) {
        if (opponents.size() == RoomServer.MAX_PLAYERS - 1 || !opponents.add(player)) {
            return;
        }
        hasOpponents = true;
        playing.put(player, 0);
        int[] numbers = avatar.numbers();
        listener.avatar(player, Arrays.copyOfRange(numbers, 1, numbers.length), avatar.name());
    }

    private void opponentScored(int player, int score, boolean alive) {
        if (playing.replace(player, score) == null) {
            return;
        }
        if (!alive) {
            playing.remove(player);
        }
        listener.score(player, score, alive);
    }

    /** A match that has opponents is played to its end without them. */
    private void roomLost() {
        if (!hasOpponents) {
            fail(Failure.LOST);
            return;
        }
        playing.forEach((player, score) -> listener.score(player, score, false));
        leave();
    }

    private void fail(Failure failure) {
        listener.failed(failure);
        cancel();
    }

    private void cancel() {
        leave();
        repeat(listener::cancelled);
    }

    private void repeat(Runnable event) {
        stopRepeating();
        repeated = thread.repeat(event, REPEAT_MILLIS);
    }

    private void stopRepeating() {
        if (repeated != null) {
            repeated.cancel(false);
            repeated = null;
        }
    }

    private void stopWaiting() {
        if (waiting) {
            waiting = false;
            listener.waitingEnded();
        }
    }
}
