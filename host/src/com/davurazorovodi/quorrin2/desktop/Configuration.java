package com.davurazorovodi.quorrin2.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.net.URI;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;
import java.util.SortedMap;
import java.util.TreeMap;

/** The ids and addresses of services.properties, which the library has compiled in as well. */
final class Configuration {
    /** The achievements are null for a weapon that has none. */
    record Weapon(String nameKey, String leaderboard, String scoreAchievement,
                  String inARowAchievement) {}

    private final Properties properties = new Properties();

    Configuration() {
        try (InputStream file = Configuration.class.getResourceAsStream("/services.properties")) {
            properties.load(file);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    List<Weapon> weapons() {
        List<Weapon> weapons = new ArrayList<>();
        for (String row : numbered("weapon.").values()) {
            String[] words = row.split(" +");
            boolean seasonal = words.length == 2;
            weapons.add(new Weapon(words[0], words[1], seasonal ? null : words[2],
                                   seasonal ? null : words[3]));
        }
        return weapons;
    }

    /** By the number of pieces bought. */
    SortedMap<Integer, String> clothingAchievements() {
        return numbered("clothing.");
    }

    URI nextGamePage() {
        return URI.create(properties.getProperty("page.nextGame"));
    }

    private SortedMap<Integer, String> numbered(String prefix) {
        SortedMap<Integer, String> rows = new TreeMap<>();
        for (String key : properties.stringPropertyNames()) {
            if (key.startsWith(prefix)) {
                rows.put(Integer.valueOf(key.substring(prefix.length())),
                         properties.getProperty(key));
            }
        }
        return rows;
    }
}
