package com.davurazorovodi.quorrin2.desktop;

import com.davurazorovodi.quorrin2.GoogleAndMirelActivity;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * A games service whose world is this data folder: a rank is the player's place among the names
 * that have played here. The records are read and written on the host's thread.
 */
public final class GameServices {
    static final int RANK_NOT_LOADED = -1;
    static final int UNRANKED = -100;
    private static final int COMPLETE = 100;

    private final DesktopHost host;
    private final String player;
    private volatile boolean signedIn;
    private volatile int loadedRank = RANK_NOT_LOADED;
    private Records records;

    GameServices(DesktopHost host) {
        this.host = host;
        player = host.options.name;
        signedIn = !host.options.signedOut;
    }

    public boolean isSignedIn() {
        return signedIn;
    }

    public void signIn() {
        signedIn = true;
        host.toast("signedIn", player);
        host.thread.post(GoogleAndMirelActivity::signInSucceededGameoverCheck);
    }

    public void reportScore(String board, int score) {
        report(board, score);
    }

    public void updateAchievement(String id, int percent) {
        report(id, Math.min(percent, COMPLETE));
    }

    public void loadRank(String board) {
        loadedRank = RANK_NOT_LOADED;
        host.thread.post(() -> loadedRank = rankOn(board));
    }

    public int loadedRank() {
        return loadedRank;
    }

    public void showLeaderboards() {
        whenSignedIn(() -> {
            List<List<String>> rows = new ArrayList<>();
            for (Configuration.Weapon weapon : new Configuration().weapons()) {
                rows.add(leaderboardRow(host.texts.game(weapon.nameKey()), weapon.leaderboard()));
            }
            showTable("ranks", List.of("weapon", "best", "rank"), rows);
        });
    }

    public void showAchievements() {
        whenSignedIn(() -> {
            Configuration configuration = new Configuration();
            List<List<String>> rows = new ArrayList<>();
            for (Configuration.Weapon weapon : configuration.weapons()) {
                if (weapon.scoreAchievement() != null) {
                    String name = host.texts.game(weapon.nameKey());
                    rows.add(achievementRow(weapon.scoreAchievement(), "score", name));
                    rows.add(achievementRow(weapon.inARowAchievement(), "inARow", name));
                }
            }
            configuration.clothingAchievements().forEach(
                (pieces, id) -> rows.add(achievementRow(id, "clothing", pieces)));
            showTable("achievements", List.of("goal", "state"), rows);
        });
    }

    /** The game also reports under a blank id, for weapons that have none. */
    private void report(String id, int value) {
        if (signedIn && !id.isBlank()) {
            host.thread.post(() -> records().report(id, player, value));
        }
    }

    private int rankOn(String board) {
        Map<String, Integer> scores = records().of(board);
        Integer own = scores.get(player);
        if (own == null) {
            return UNRANKED;
        }
        return 1 + (int) scores.values().stream().filter(score -> score > own).count();
    }

    private List<String> leaderboardRow(String weapon, String board) {
        Map<String, Integer> scores = records().of(board);
        if (!scores.containsKey(player)) {
            return List.of(weapon, "-", "-");
        }
        return List.of(weapon, scores.get(player).toString(),
                       host.texts.host("ranks.place", rankOn(board), scores.size()));
    }

    private List<String> achievementRow(String id, String kind, Object subject) {
        boolean unlocked = records().of(id).getOrDefault(player, 0) == COMPLETE;
        return List.of(host.texts.host("achievements." + kind, subject),
                       host.texts.host(unlocked ? "achievements.unlocked" : "achievements.locked"));
    }

    private void showTable(String table, List<String> columns, List<List<String>> rows) {
        List<String> headings =
            columns.stream().map(column -> host.texts.host(table + "." + column)).toList();
        host.dialogs.showTable(host.texts.host(table + ".title", player), headings, rows);
    }

    /** As on a phone, asking for one of the service's screens signs the player in. */
    private void whenSignedIn(Runnable screen) {
        if (!signedIn) {
            if (host.options.offline) {
                host.toast("offline");
                return;
            }
            signIn();
        }
        host.thread.post(screen);
    }

    private Records records() {
        if (records == null) {
            records = new Records(host.options.dataDir);
        }
        return records;
    }
}
