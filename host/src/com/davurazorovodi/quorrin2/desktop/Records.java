package com.davurazorovodi.quorrin2.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Collections;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

/**
 * Every local player's best value for each leaderboard and achievement, kept in records.properties
 * as "ID/PLAYER=VALUE".
 */
final class Records {
    private final Path file;
    private final Map<String, Map<String, Integer>> byId = new TreeMap<>();

    Records(Path dataDir) {
        file = dataDir.resolve("records.properties");
        try {
            load();
        } catch (NoSuchFileException firstRun) {
            // Nothing has been recorded yet.
        } catch (IOException | IllegalArgumentException e) {
            setAside();
        }
    }

    /** The best values by player. */
    Map<String, Integer> of(String id) {
        return Collections.unmodifiableMap(byId.getOrDefault(id, Map.of()));
    }

    /** Keeps the value if it is the player's best. */
    void report(String id, String player, int value) {
        Integer best = of(id).get(player);
        if (best == null || value > best) {
            put(id, player, value);
            save();
        }
    }

    private void put(String id, String player, int value) {
        byId.computeIfAbsent(id, absent -> new TreeMap<>()).put(player, value);
    }

    private void load() throws IOException {
        Properties stored = new Properties();
        try (InputStream in = Files.newInputStream(file)) {
            stored.load(in);
        }
        for (String key : stored.stringPropertyNames()) {
            String[] idAndPlayer = key.split("/", 2);
            if (idAndPlayer.length < 2) {
                throw new IOException("no player in " + key);
            }
            put(idAndPlayer[0], idAndPlayer[1], Integer.parseInt(stored.getProperty(key)));
        }
    }

    /** The next save would overwrite what a hand could still rescue. */
    private void setAside() {
        Path aside = file.resolveSibling("records.damaged-" + System.currentTimeMillis());
        try {
            Files.move(file, aside);
            Log.problem(file + " is damaged, and is now " + aside.getFileName());
        } catch (IOException e) {
            Log.problem("cannot read " + file + " or set it aside: " + e);
        }
    }

    private void save() {
        Properties stored = new Properties();
        byId.forEach((id, values) -> values.forEach(
            (player, value) -> stored.setProperty(id + "/" + player, value.toString())));

        Path draft = file.resolveSibling("records.new");
        try {
            try (OutputStream out = Files.newOutputStream(draft)) {
                stored.store(out, "Best scores and achievements");
            }
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            Log.problem("cannot write " + file + ": " + e);
        }
    }
}
