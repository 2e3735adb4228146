package com.davurazorovodi.quorrin2.desktop.room;

import java.io.BufferedInputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.ProtocolException;
import java.net.Socket;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * One end of the connection between a player and the room. Sending never waits, and the link ends
 * when the other end falls silent, stops reading or says something malformed.
 */
final class Link {
    interface Receiver {
        void receive(Message message) throws ProtocolException;
    }

    static final int MAX_LINE_BYTES = 512;
    private static final int MAX_UNSENT = 1024;
    private static final int PING_MILLIS = 2000;
    private static final int SILENCE_MILLIS = 10_000;
    /** Known by its identity, and never sent. */
    private static final Message END = Message.of(Message.Kind.PING);

    private final Socket socket;
    private final BlockingQueue<Message> unsent = new ArrayBlockingQueue<>(MAX_UNSENT);

    Link(Socket socket) {
        this.socket = socket;
    }

    static void startThread(String name, Runnable work) {
        Thread thread = new Thread(work, name);
        thread.setDaemon(true);
        thread.start();
    }

    void send(Message message) {
        if (!unsent.offer(message)) {
            close();
        }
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
            while (true) {
                Message message = Message.parse(readLine(in));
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

    private Message nextToSend() throws InterruptedException {
        Message next = unsent.poll(PING_MILLIS, TimeUnit.MILLISECONDS);
        return next != null ? next : Message.of(Message.Kind.PING);
    }

    private static String readLine(InputStream in) throws IOException {
        ByteBuffer line = ByteBuffer.allocate(MAX_LINE_BYTES);
        for (int next = in.read(); next != '\n'; next = in.read()) {
            if (next < 0) {
                throw new EOFException();
            }
            if (!line.hasRemaining()) {
                throw new ProtocolException("line too long");
            }
            line.put((byte) next);
        }
        return StandardCharsets.UTF_8.newDecoder().decode(line.flip()).toString();
    }
}
