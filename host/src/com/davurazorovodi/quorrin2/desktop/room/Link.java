package com.davurazorovodi.quorrin2.desktop.room;

import java.io.BufferedInputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.ProtocolException;
import java.net.Socket;
import java.net.SocketTimeoutException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.TimeUnit;

/**
 * One end of the connection between a player and the room. Sending never waits, and the link ends
 * when the other end falls silent (no whole line for a while), stops reading or says something
 * malformed. Of the news that only brings a value up to date, a link that lags behind sends the
 * latest alone.
 */
final class Link {
    interface Receiver {
        void receive(Message message) throws ProtocolException;
    }

    static final int MAX_LINE_BYTES = 512;
    /** What a player may send at once, and on average each second; more is a flood. */
    static final int BURST_LINES = 100;
    static final int LINES_PER_SECOND = 25;
    private static final int MAX_UNSENT = 1024;
    /** A link that keeps up hears every score; one with this much unsent hears the latest. */
    private static final int LAGGING_UNSENT = 8;
    static final int PING_MILLIS = 2000;
    static final int SILENCE_MILLIS = 10_000;
    private static final long SILENCE_NANOS = TimeUnit.MILLISECONDS.toNanos(SILENCE_MILLIS);
    /** Known by its identity, and never sent. */
    private static final Message END = Message.of(Message.Kind.PING);

    /** What a message is about, when a newer one makes it stale. */
    private record Subject(Message.Kind kind, int player) {
        static Subject of(Message message) {
            return message.kind().latestOnly ? new Subject(message.kind(), message.numbers()[0])
                                             : null;
        }
    }

    /** A place in the queue, whose message a newer one on the same subject may take over. */
    private static final class Unsent {
        Message message;

        Unsent(Message message) {
            this.message = message;
        }
    }

    private final Socket socket;
    private final boolean floodable;
    private volatile long lastHeardNanos = System.nanoTime();

    // Guarded by this
    private final Deque<Unsent> unsent = new ArrayDeque<>();
    private final Map<Subject, Unsent> unsentBySubject = new HashMap<>();

    /** The link to the room. */
    Link(Socket socket) {
        this(socket, false);
    }

    /** The room's link to a player, which a flood of lines ends. */
    static Link toPlayer(Socket socket) {
        return new Link(socket, true);
    }

    private Link(Socket socket, boolean floodable) {
        this.socket = socket;
        this.floodable = floodable;
    }

    static void startThread(String name, Runnable work) {
        daemonThread(name, work).start();
    }

    /** A thread that does not keep the process alive. */
    static Thread daemonThread(String name, Runnable work) {
        Thread thread = new Thread(work, name);
        thread.setDaemon(true);
        return thread;
    }

    void send(Message message) {
        boolean overflows;
        synchronized (this) {
            Subject subject = Subject.of(message);
            Unsent stale = subject == null ? null : unsentBySubject.get(subject);
            if (stale != null && unsent.size() >= LAGGING_UNSENT) {
                stale.message = message;
                return;
            }
            overflows = unsent.size() >= MAX_UNSENT;
            if (!overflows) {
                Unsent queued = new Unsent(message);
                unsent.add(queued);
                if (subject != null) {
                    unsentBySubject.put(subject, queued);
                }
                notifyAll();
            }
        }
        if (overflows) {
            close();
        }
    }

    /** Whether a line has come within that time. */
    boolean heardWithin(long millis) {
        return System.nanoTime() - lastHeardNanos < TimeUnit.MILLISECONDS.toNanos(millis);
    }

    /** Closes once all that was sent is on its way, so that a last score arrives. */
    void finish() {
        send(END);
    }

    /** Works the connected socket on the calling thread, and returns when the link has ended. */
    void run(Receiver receiver) {
        try {
            socket.setTcpNoDelay(true);
            socket.setSoTimeout(SILENCE_MILLIS);
            startThread("room writer", this::writeUntilEnd);
            InputStream in = new BufferedInputStream(socket.getInputStream());
            double allowance = BURST_LINES;
            while (true) {
                String line = readLine(in, lastHeardNanos + SILENCE_NANOS);
                long now = System.nanoTime();
                allowance = Math.min(BURST_LINES, allowance + (now - lastHeardNanos) * 1e-9
                                                                  * LINES_PER_SECOND);
                lastHeardNanos = now;
                if (floodable && --allowance < 0) {
                    throw new ProtocolException("flooding");
                }
                Message message = Message.parse(line);
                if (message.kind() != Message.Kind.PING) {
                    receiver.receive(message);
                }
            }
        } catch (IOException ended) {
            close();
        }
    }

    void close() {
        try {
            socket.close();
        } catch (IOException alreadyBroken) {
            // Closed is all that was wanted.
        }
    }

    private void writeUntilEnd() {
        try {
            OutputStream out = socket.getOutputStream();
            for (Message next = nextToSend(); next != END; next = nextToSend()) {
                out.write(next.toLine().getBytes(StandardCharsets.UTF_8));
            }
            // The other end answers by closing, which ends the reader.
            socket.shutdownOutput();
        } catch (IOException | InterruptedException ended) {
            close();
        }
    }

    private synchronized Message nextToSend() throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(PING_MILLIS);
        while (unsent.isEmpty()) {
            long left = deadline - System.nanoTime();
            if (left <= 0) {
                return Message.of(Message.Kind.PING);
            }
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
        Unsent next = unsent.remove();
        Subject subject = Subject.of(next.message);
        if (subject != null) {
            unsentBySubject.remove(subject, next);
        }
        return next.message;
    }

    /** A line that comes a byte at a time ends the link as silence would. */
    private static String readLine(InputStream in, long deadlineNanos) throws IOException {
        ByteBuffer line = ByteBuffer.allocate(MAX_LINE_BYTES);
        for (int next = in.read(); next != '\n'; next = in.read()) {
            if (next < 0) {
                throw new EOFException();
            }
            if (System.nanoTime() - deadlineNanos > 0) {
                throw new SocketTimeoutException("no whole line");
            }
            if (!line.hasRemaining()) {
                throw new ProtocolException("line too long");
            }
            line.put((byte) next);
        }
        return StandardCharsets.UTF_8.newDecoder().decode(line.flip()).toString();
    }
}
