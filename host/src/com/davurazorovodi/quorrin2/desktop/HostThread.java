package com.davurazorovodi.quorrin2.desktop;

import java.util.concurrent.Future;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/** The thread on which the host does its work and makes every call into the library. */
public final class HostThread {
    private static final int STOP_SECONDS = 5;

    private final ScheduledThreadPoolExecutor executor =
        new ScheduledThreadPoolExecutor(1, new ThreadPoolExecutor.DiscardPolicy());

    public void post(Runnable work) {
        executor.execute(new Reported(work));
    }

    /** Runs the work now, and again after each interval until the result is cancelled. */
    public Future<?> repeat(Runnable work, long intervalMillis) {
        return executor.scheduleWithFixedDelay(new Reported(work), 0, intervalMillis,
                                               TimeUnit.MILLISECONDS);
    }

    /** Finishes what has been posted; later work is dropped. */
    public void stop() throws InterruptedException {
        executor.shutdown();
        if (!executor.awaitTermination(STOP_SECONDS, TimeUnit.SECONDS)) {
            Log.problem("the host's work did not finish");
        }
    }

    /** The executor would keep a failure to itself. */
    private record Reported(Runnable work) implements Runnable {
        @Override
        public void run() {
            try {
                work.run();
            } catch (RuntimeException | LinkageError e) {
                e.printStackTrace();
            }
        }
    }
}
