package com.davurazorovodi.quorrin2.desktop;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import com.davurazorovodi.quorrin2.Quorrin2Activity;
import com.davurazorovodi.quorrin2.VantrelMAXRewardedVideos;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;
import java.util.concurrent.TimeUnit;
import java.util.jar.JarFile;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;
import org.junit.rules.Timeout;

/** The real library, running the real game under the desktop host and -Xcheck:jni. */
public class LibraryTest {
    private static final int ENTRY_POINTS = 41;
    private static final long GAME_STACK_BYTES = 8 << 20;

    @Rule public final TemporaryFolder data = new TemporaryFolder();
    @Rule public final Timeout timeout = Timeout.seconds(120);

    private static List<Method> entryPoints() throws Exception {
        List<Method> methods = new ArrayList<>();
        try (JarFile jar = new JarFile(Main.home().resolve("quorrin2.jar").toFile())) {
            for (String name : jar.stream().map(entry -> entry.getName()).toList()) {
                if (name.endsWith(".class") && !name.contains("/desktop/")) {
                    Class<?> owner = Class.forName(name.replace(".class", "").replace('/', '.'));
                    methods.addAll(List.of(owner.getDeclaredMethods()));
                }
            }
        }
        methods.removeIf(method -> !Modifier.isNative(method.getModifiers()));
        return methods;
    }

    /** With zeroes and nulls for arguments. */
    private static void callAllButQuit(List<Method> methods) throws Exception {
        for (Method method : methods) {
            if (!method.getName().equals("JNIQuit")) {
                method.invoke(null, Arrays.stream(method.getParameterTypes())
                                        .map(type -> Array.get(Array.newInstance(type, 1), 0))
                                        .toArray());
            }
        }
    }

    private void awaitFile(String name) throws InterruptedException {
        while (!Files.exists(data.getRoot().toPath().resolve(name))) {
            Thread.sleep(10);
        }
    }

    @Test
    public void everyEntryPointBindsBeforeDuringAndAfterAGame() throws Exception {
        RecordedDialogs dialogs = new RecordedDialogs();
        DesktopHost host = dialogs.installHost("--data-dir", data.getRoot().toString());
        Path home = Main.home();
        System.load(home.resolve("libquorrin2.so").toString());
        List<Method> entryPoints = entryPoints();
        assertEquals(ENTRY_POINTS, entryPoints.size());
        callAllButQuit(entryPoints);

        FutureTask<Integer> game = new FutureTask<>(() -> Engine.run(
            640, 360, home.resolve("assets").toString(), data.getRoot().toString()));
        new Thread(null, game, "game", GAME_STACK_BYTES).start();
        awaitFile("analytics.log");
        awaitFile("save.bak");

        // One video at a time.
        VantrelMAXRewardedVideos.showRVGift();
        VantrelMAXRewardedVideos.showRV();
        dialogs.shown.expect("video");
        dialogs.shown.expectNoMore(host.thread);
        host.thread.post(dialogs.decline);

        callAllButQuit(entryPoints);
        assertFalse(game.isDone());
        Quorrin2Activity.JNIQuit();
        assertEquals(0, (int) game.get(60, TimeUnit.SECONDS));

        callAllButQuit(entryPoints);
        host.thread.stop();
        assertTrue(Files.readString(data.getRoot().toPath().resolve("analytics.log"))
                       .startsWith("screen\tTitle\n"));
    }
}
