package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertTrue;

import com.davurazorovodi.quorrin2.Quorrin2Activity;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Properties;
import java.util.Set;
import org.junit.After;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The host as the library meets it, without the library. */
public class DesktopHostTest {
    @Rule public final TemporaryFolder data = new TemporaryFolder();

    private final Configuration.Weapon shotgun = new Configuration().weapons().get(2);
    private final RecordedDialogs dialogs = new RecordedDialogs();
    private DesktopHost host;

    private void start(String... options) throws Exception {
        stop();
        List<String> all =
            new ArrayList<>(List.of("--data-dir", data.getRoot().toString(), "--lang", "en"));
        all.addAll(List.of(options));
        host = dialogs.installHost(all.toArray(String[] ::new));
    }

    @After
    public void stop() throws InterruptedException {
        if (host != null) {
            host.thread.stop();
        }
    }

    private int rank() throws InterruptedException {
        Quorrin2Activity.loadPlayerRank(shotgun.leaderboard(), true);
        dialogs.shown.expectNoMore(host.thread);
        return Quorrin2Activity.getLoadedRank();
    }

    private Path file(String name) {
        return data.getRoot().toPath().resolve(name);
    }

    @Test
    public void ranksTheBestScoresOfTheNamesThatPlayedHere() throws Exception {
        start("--name", "A/n=n");
        assertEquals(GameServices.RANK_NOT_LOADED, Quorrin2Activity.getLoadedRank());
        assertEquals(GameServices.UNRANKED, rank());
        Quorrin2Activity.reportScore(shotgun.leaderboard(), 900);
        Quorrin2Activity.reportScore(shotgun.leaderboard(), 100);

        start("--name", "ボブ");
        Quorrin2Activity.reportScore(shotgun.leaderboard(), 500);
        assertEquals(2, rank());
        Quorrin2Activity.showLeaderboards();
        dialogs.shown.expect("Best scores of ボブ");
        assertEquals(25, dialogs.table.size());
        assertEquals(List.of("Shotgun", "500", "2 of 2"), dialogs.table.get(2));

        start("--name", "A/n=n");
        assertEquals(1, rank());
    }

    @Test
    public void listsAchievementsUnderReadableNames() throws Exception {
        start();
        Quorrin2Activity.updateAchievement(shotgun.scoreAchievement(), 100);
        Quorrin2Activity.updateAchievement(" ", 100);

        start();
        Quorrin2Activity.showAchievements();
        dialogs.shown.expect("Achievements of Player");
        assertEquals(50, dialogs.table.size());
        assertEquals(List.of(List.of("Shotgun: score 1500 points", "Unlocked")),
                     dialogs.table.stream().filter(row -> row.contains("Unlocked")).toList());
    }

    @Test
    public void keepsNothingForASignedOutPlayer() throws Exception {
        start("--signed-out", "--offline");
        assertNull(Quorrin2Activity.getGpgsUsername());
        Quorrin2Activity.reportScore(shotgun.leaderboard(), 900);
        assertEquals(GameServices.UNRANKED, rank());

        Quorrin2Activity.showLeaderboards();
        dialogs.shown.expect(host.texts.host("offline"));
        assertFalse(Quorrin2Activity.getSignedIn());
    }

    @Test
    public void setsDamagedRecordsAside() throws Exception {
        Files.writeString(file("records.properties"), "board/Ann=lots");
        start();
        Quorrin2Activity.reportScore(shotgun.leaderboard(), 900);
        assertEquals(1, rank());

        String[] aside = data.getRoot().list((folder, name) -> name.startsWith("records.damaged"));
        assertEquals("board/Ann=lots", Files.readString(file(aside[0])));
    }

    @Test
    public void writesOneAnalyticsLinePerCallAtOnce() throws Exception {
        start();
        Quorrin2Activity.setScreenName("Store Hats");
        Quorrin2Activity.sendEvent("Gameplay", "PostGame", "Sco\tre\n", 120);
        Quorrin2Activity.sendFirebaseUserProperty("BRBestResult", "7");
        assertEquals(List.of("screen\tStore Hats", "event\tGameplay\tPostGame\tSco re \t120",
                             "property\tBRBestResult\t7"),
                     Files.readAllLines(file("analytics.log")));
    }

    @Test
    public void otherLanguagesGetEnglishWhateverTheSystemSpeaks() {
        Locale system = Locale.getDefault();
        Locale.setDefault(Locale.JAPAN);
        try {
            assertEquals("SCORE", new Texts("de").game("SCORE"));
            assertEquals("スコア", new Texts("ja").game("SCORE"));
        } finally {
            Locale.setDefault(system);
        }
    }

    @Test
    public void ownWindowsAreTranslatedInFull() throws Exception {
        assertEquals(keysOf("/host.properties"), keysOf("/host_ja.properties"));
    }

    private static Set<String> keysOf(String bundle) throws Exception {
        Properties texts = new Properties();
        try (InputStream in = Texts.class.getResourceAsStream(bundle)) {
            texts.load(in);
        }
        return texts.stringPropertyNames();
    }

    @Test
    public void remindsOnceWhenADelayHasRunOut() {
        Reminder countingDown = new Reminder();
        assertFalse(countingDown.isDue(11, 0));
        assertFalse(countingDown.isDue(6, 5));
        assertTrue(countingDown.isDue(1, 10));
        assertFalse(countingDown.isDue(Reminder.NOT_WANTED, 15));

        Reminder stale = new Reminder();
        assertFalse(stale.isDue(100, 0));
        assertFalse(stale.isDue(100, 50));
        assertTrue(stale.isDue(100, 100));
        assertFalse(stale.isDue(100, 300));

        Reminder switchedOff = new Reminder();
        assertFalse(switchedOff.isDue(100, 0));
        assertFalse(switchedOff.isDue(Reminder.NOT_WANTED, 5));
        assertFalse(switchedOff.isDue(Reminder.NOT_WANTED, 100));
    }
}
