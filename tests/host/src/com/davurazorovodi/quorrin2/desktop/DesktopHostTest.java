package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertTrue;

import com.davurazorovodi.quorrin2.Quorrin2Activity;
import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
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

    @Test
    public void ownTextsAreFilledAsTheGameFillsItsOwn() {
        Object[][] cases = {
            {"Watch 100% of it", List.of(), "Watch 100% of it"},
            {"100%% sure, %", List.of(), "100% sure, %"},
            {"%s already exists", List.of("a%d.png"), "a%d.png already exists"},
            {"%1$d of %2$d", List.of(3, 7), "3 of 7"},
            {"%2$d人中 %1$d位", List.of(3, 7), "7人中 3位"},
            {"%1$s, %1$s", List.of("x"), "x, x"},
            {"%d for %s, %s", List.of("Ann"), "%d for Ann, %s"},
            {"%i%% %x %5s %n %3$s %1$s", List.of(4), "4% %x %5s %n %3$s %1$s"},
        };
        for (Object[] each : cases) {
            assertEquals(each[2], Texts.fill((String) each[0], ((List<?>) each[1]).toArray()));
        }
        assertEquals("3 of 7", new Texts("en").host("ranks.place", 3, 7));
    }

    @Test
    public void aMalformedEscapeCostsOnlyItsOwnText() throws Exception {
        Path folder = data.newFolder("texts").toPath();
        Files.writeString(folder.resolve("game.properties"),
                          "SCORE = Score\nBAD = \\u00e9t\\u00e\n  LONG = a \\\n    b\\u0021\n");
        Files.writeString(folder.resolve("host.properties"), "quit.no = No\n");
        Files.writeString(folder.resolve("host_ja.properties"),
                          "# \\uZZZZ in a comment\nquit.yes = \\uXYZ1 %s\n");
        ByteArrayOutputStream log = new ByteArrayOutputStream();
        PrintStream terminal = System.err;
        System.setErr(new PrintStream(log, true, StandardCharsets.UTF_8));
        try (URLClassLoader loader = new URLClassLoader(new URL[] {folder.toUri().toURL()}, null)) {
            Texts texts = new Texts("ja", loader);
            assertEquals("Score", texts.game("SCORE"));
            assertEquals("\u00e9t\\u00e", texts.game("BAD"));
            assertEquals("a b!", texts.game("LONG"));
            assertEquals("\\uXYZ1 x", texts.host("quit.yes", "x"));
            assertEquals("No", texts.host("quit.no"));
        } finally {
            System.setErr(terminal);
        }
        assertEquals(List.of("quorrin2: game.properties: a malformed \\u escape in BAD",
                             "quorrin2: host_ja.properties: a malformed \\u escape in quit.yes"),
                     log.toString(StandardCharsets.UTF_8).lines().toList());
    }

    /** What the host says on the terminal while `work` runs. */
    private static List<String> problemsOf(Runnable work) {
        ByteArrayOutputStream log = new ByteArrayOutputStream();
        PrintStream terminal = System.err;
        System.setErr(new PrintStream(log, true, StandardCharsets.UTF_8));
        try {
            work.run();
        } finally {
            System.setErr(terminal);
        }
        return log.toString(StandardCharsets.UTF_8).lines().toList();
    }

    /** Its loader stays open, as the texts are read on a thread of their own. */
    private static Texts textsIn(Path folder, String language) throws Exception {
        return new Texts(language, new URLClassLoader(new URL[] {folder.toUri().toURL()}, null));
    }

    @Test
    public void missingTextsAreSaidOnceAndShowTheirKeys() throws Exception {
        Path folder = data.newFolder("nothing").toPath();
        List<String> said = problemsOf(() -> {
            try {
                Texts texts = textsIn(folder, "ja");
                for (int i = 0; i < 100; i++) {
                    assertEquals("SCORE", texts.game("SCORE"));
                }
            } catch (Exception e) {
                throw new AssertionError(e);
            }
        });
        assertEquals(1, said.size());
        assertTrue(said.get(0), said.get(0).contains("no game.properties in ["
                                                     + folder.toUri().toURL()));
    }

    @Test
    public void translationsOverTheBudgetAreLeftOutWithOneLine() throws Exception {
        Path folder = data.newFolder("big").toPath();
        Files.writeString(folder.resolve("game.properties"), "SCORE = Score\n");
        Files.writeString(folder.resolve("game_ja.properties"),
                          "SCORE = \u30b9\n#" + "x".repeat(Texts.FILE_BUDGET) + "\n");
        List<String> said = problemsOf(() -> {
            try {
                assertEquals("Score", textsIn(folder, "ja").game("SCORE"));
            } catch (Exception e) {
                throw new AssertionError(e);
            }
        });
        assertEquals(List.of("quorrin2: game_ja.properties: the translations would take more"
                             + " than 1 MiB"),
                     said);
    }

    @Test
    public void aVideoEndsOnceAndUncoversTheGameWhateverEndsIt() throws Exception {
        Events seen = new Events();
        Options options = Options.parse("--data-dir", data.getRoot().toString());
        HostThread thread = new HostThread();
        Texts texts = new Texts("en");
        // A display on which no window opens.
        System.setProperty("java.awt.headless", "true");
        DesktopHost.install(options, texts, thread, new SwingDialogs(texts, thread, () -> true),
                            covered -> seen.add("covered " + covered));
        host = DesktopHost.host();
        for (int i = 0; i < 2; i++) {
            host.showVideo(() -> seen.add("watched"), () -> seen.add("failed"));
            seen.expect("covered true", "covered false", "failed");
        }

        DesktopHost.install(options, texts, thread, dialogs,
                            covered -> seen.add("covered " + covered));
        host = DesktopHost.host();
        host.showVideo(() -> seen.add("watched"), () -> seen.add("failed"));
        dialogs.shown.expect("video");
        dialogs.accept.run();
        dialogs.decline.run();
        seen.expect("covered true", "covered false", "watched");
        seen.expectNoMore(thread);
    }

    /** Stands for the game's window, which shows what it is asked to for as long as it runs. */
    private static final class RecordedScreens implements HostScreens {
        final Events shown = new Events();
        volatile boolean running = true;
        volatile Runnable counted;
        volatile Runnable dismissed;

        @Override
        public boolean show(String title, String caption, String button, int countdownMillis,
                            Runnable ran, Runnable left) {
            counted = ran;
            dismissed = left;
            shown.add(String.join(" | ", title, caption, button, "" + countdownMillis));
            return running;
        }

        @Override
        public void hide() {
            shown.add("hidden");
        }
    }

    @Test
    public void theVideoAndTheWaitAreScreensOfTheGamesWindowInTheHostsLanguage() throws Exception {
        HostThread thread = new HostThread();
        RecordedScreens screens = new RecordedScreens();
        Events seen = new Events();
        SwingDialogs english = new SwingDialogs(new Texts("en"), thread, () -> true, screens);
        for (boolean toTheEnd : new boolean[] {true, false}) {
            english.playVideo(() -> seen.add("watched"), () -> seen.add("skipped"));
            screens.shown.expect("Video | Watch to the end to get your reward. | Skip | 3000");
            (toTheEnd ? screens.counted : screens.dismissed).run();
            seen.expect(toTheEnd ? "watched" : "skipped");
        }
        english.showWaiting(() -> seen.add("cancelled"));
        screens.shown.expect("Quorrin 2 | Waiting for the other players to join... | Cancel | 0");
        screens.dismissed.run();
        seen.expect("cancelled");
        english.hideWaiting();
        screens.shown.expect("hidden");

        new SwingDialogs(new Texts("ja"), thread, () -> true, screens).playVideo(() -> {}, () -> {});
        screens.shown.expect(
            "\u52d5\u753b | \u6700\u5f8c\u307e\u3067\u898b\u308b\u3068\u3001\u3054\u307b"
            + "\u3046\u3073\u304c\u3082\u3089\u3048\u307e\u3059\u3002 | "
            + "\u30b9\u30ad\u30c3\u30d7 | 3000");

        // Once the game's window has gone, a video is skipped at once.
        screens.running = false;
        english.playVideo(() -> seen.add("watched"), () -> seen.add("skipped"));
        screens.shown.next();
        seen.expect("skipped");
        seen.expectNoMore(thread);
        thread.stop();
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
