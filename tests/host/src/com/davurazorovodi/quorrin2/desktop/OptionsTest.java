package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertThrows;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import org.junit.Test;

public class OptionsTest {
    private static Options parse(String line) throws Options.BadOption {
        return Options.parse(line.split(" "));
    }

    @Test
    public void readsEveryOption() throws Exception {
        Options options = parse(
            "--size 1024x768 --data-dir saves --lang ja_JP --edition publisher"
            + " --name Ann --offline --signed-out --host-room 7000 --players 3");
        assertEquals("1024x768", options.width + "x" + options.height);
        assertEquals(Path.of("saves").toAbsolutePath(), options.dataDir);
        assertEquals("ja", options.language);
        assertEquals(Options.Edition.PUBLISHER, options.edition);
        assertEquals("Ann", options.name);
        assertTrue(options.offline && options.signedOut && options.hostsRoom);
        assertEquals(3, options.players);
    }

    @Test
    public void roomListensOnLoopbackUnlessGivenAnAddress() throws Exception {
        assertEquals("127.0.0.1", parse("--host-room 7000").room.getHostString());
        assertEquals("0.0.0.0", parse("--host-room 0.0.0.0:7000").room.getHostString());

        Options guest = parse("--join-room [::1]:7001");
        assertEquals("[::1] 7001", guest.room.getHostString() + " " + guest.room.getPort());
        assertFalse(guest.hostsRoom);
    }

    @Test
    public void refusesBadOptions() {
        for (String line : new String[] {
                 "--fast", "stray", "--size", "--size 1280", "--size 0x720", "--size 1280x720x2",
                 "--lang 12", "--edition gold", "--name a\tb", "--name " + "n".repeat(33),
                 "--name --offline", "--host-room 70000", "--host-room :7000", "--join-room 7000",
                 "--players 3", "--host-room 7000 --players 5",
                 "--host-room 7000 --join-room a:7000"}) {
            assertThrows(line, Options.BadOption.class, () -> parse(line));
        }
    }

    @Test
    public void theLanguageComesFromTheEnvironmentEvenWithoutItsLocale() {
        String[][] cases = {
            // LC_ALL, LC_MESSAGES, LANG, LANGUAGE, the language
            {null, null, "ja_JP.UTF-8", null, "ja"},
            {"", "", "ja_JP.UTF-8", "", "ja"},
            {"de_DE.UTF-8", "ja_JP", "ja_JP", null, "de"},
            {null, "ja_JP@x", "de_DE", null, "ja"},
            {null, null, "C.UTF-8", "ja", "en"},
            {null, null, "POSIX", null, "en"},
            {null, null, null, null, "en"},
            {null, null, "de_DE.UTF-8", "fr:ja_JP:en", "ja"},
            {null, null, "ja_JP.UTF-8", "en_GB", "en"},
            {null, null, "1a_JP", null, "en"},
        };
        for (String[] each : cases) {
            Map<String, String> environment = new HashMap<>();
            String[] variables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
            for (int i = 0; i < variables.length; i++) {
                if (each[i] != null) {
                    environment.put(variables[i], each[i]);
                }
            }
            assertEquals(environment.toString(), each[4],
                         Options.systemLanguage(environment, code -> code.matches("en|ja")));
        }
    }
}
