package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import com.davurazorovodi.quorrin2.Quorrin2Activity;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.util.List;
import org.junit.BeforeClass;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * Every outgoing call of the bridge, on a real virtual machine. It runs under -Xcheck:jni, which
 * complains of misuse and of references that pile up.
 */
public class BridgeTest {
    /** More than the local references that a native method may hold without a complaint. */
    private static final int MANY = 100;

    private static final List<String> DEFAULTS = List.of(
        "isGoogle=true", "isKesp=false", "text=", "astralText=", "getLang=", "isIndonesian=false",
        "isNetworkOnline=false", "isParvenkoOut=false", "acceptedQuests=0", "openQuests=0",
        "questProgress=0", "hasVideoAd=false", "networkVideo=false", "interstitial=false",
        "isLoggedIn=false", "displayName=", "rank=-1", "otherThread=same");

    @Rule public final TemporaryFolder data = new TemporaryFolder();

    private static native String callEverything(Class<?> hostClass, int times);

    @BeforeClass
    public static void loadProbe() throws Exception {
        System.load(Main.home().resolve("libbridge_probe.so").toString());
    }

    /** The answers that are not the defaults, the warnings and the errors. */
    private static List<String> news(Class<?> hostClass, int times) {
        List<String> report = callEverything(hostClass, times).lines().toList();
        assertTrue(report.size() >= DEFAULTS.size());
        return report.stream().filter(line -> !DEFAULTS.contains(line)).distinct().toList();
    }

    private static List<String> answers(List<String> news) {
        return news.stream()
            .filter(line -> !line.startsWith("warning=") && !line.startsWith("error="))
            .toList();
    }

    private static List<String> linesOf(String kind, List<String> news) {
        return news.stream().filter(line -> line.startsWith(kind + "=")).toList();
    }

    private List<String> newsOfDesktopHost(String options) throws Exception {
        DesktopHost host = new RecordedDialogs().installHost(
            ("--data-dir " + data.getRoot() + " " + options).split(" "));
        List<String> news = news(Quorrin2Activity.class, MANY);
        host.thread.stop();
        return news;
    }

    @Test
    public void theDesktopHostHasEveryMethod() throws Exception {
        assertEquals(List.of("text=スコア", "astralText=a\uD83D\uDD2Bb", "getLang=ja",
                             "isNetworkOnline=true", "hasVideoAd=true", "isLoggedIn=true",
                             "displayName=\uD83E\uDD20"),
                     newsOfDesktopHost("--lang ja --name \uD83E\uDD20"));
        assertTrue(Files.readAllLines(data.getRoot().toPath().resolve("analytics.log"))
                       .contains("event\tcategory\taction\tlabel \uD83D\uDD2B\t-7"));

        // The other ways through the bridge: a manual sign-in, and the publisher's adverts.
        assertEquals(List.of("isGoogle=false", "isKesp=true", "text=SCORE",
                             "astralText=a\uD83D\uDD2Bb", "getLang=id", "isIndonesian=true",
                             "isNetworkOnline=true", "hasVideoAd=true"),
                     newsOfDesktopHost("--lang id --edition publisher --signed-out"));
    }

    @Test
    public void aHostWithoutMethodsGivesEveryDefault() {
        // The loader of this class knows none of the host's.
        List<String> news = news(java.sql.Date.class, MANY);
        assertEquals(List.of(), answers(news));
        // The look-up tells of each missing method, and the bridge adds nothing.
        assertEquals(List.of(), linesOf("warning", news));
        assertTrue(linesOf("error", news).toString().contains("Quorrin2Activity.isGoogle"));
        assertFalse(news.toString().contains("DesktopRoom"));
    }

    @Test
    public void anExceptionIsLoggedAndGivesTheDefault() throws Exception {
        URL[] jar = {Main.home().resolve("faulty_host.jar").toUri().toURL()};
        try (URLClassLoader loader = new URLClassLoader(jar, null)) {
            List<String> news = news(loader.loadClass(Quorrin2Activity.class.getName()), 1);
            assertEquals(List.of("text=SCORE 5", "astralText=a\uD83D\uDD2Bb 3"), answers(news));
            assertEquals(4, news.stream().filter(line -> line.contains("exception")).count());
        }
    }
}
