package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;

import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/** What other threads have reported, for a test to expect in order. */
public final class Events {
    private static final int PATIENCE_SECONDS = 30;

    private final BlockingQueue<String> queue = new LinkedBlockingQueue<>();

    public void add(String event) {
        queue.add(event);
    }

    public String next() throws InterruptedException {
        String event = queue.poll(PATIENCE_SECONDS, TimeUnit.SECONDS);
        assertNotNull("nothing happened", event);
        return event;
    }

    public void expect(String... events) throws InterruptedException {
        for (String event : events) {
            assertEquals(event, next());
        }
    }

    /** Waits for the work posted so far, and expects that it reported nothing more. */
    public void expectNoMore(HostThread thread) throws InterruptedException {
        thread.post(() -> add("nothing"));
        expect("nothing");
    }
}
