package com.davurazorovodi.quorrin2.desktop;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.StringJoiner;

/** Writes what the game reports to analytics.log, a tab-separated line at a time. */
public final class Analytics {
    private final Path file;
    private boolean failureLogged;

    Analytics(Path dataDir) {
        file = dataDir.resolve("analytics.log");
    }

    public synchronized void record(String... fields) {
        StringJoiner line = new StringJoiner("\t", "", "\n");
        for (String field : fields) {
            line.add(field.replace('\t', ' ').replace('\n', ' '));
        }
        try (OutputStream out = new FileOutputStream(file.toFile(), true)) {
            out.write(line.toString().getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            if (!failureLogged) {
                Log.problem("cannot write " + e.getMessage());
            }
            failureLogged = true;
        }
    }
}
