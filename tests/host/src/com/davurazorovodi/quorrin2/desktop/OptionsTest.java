package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertThrows;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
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
}
