package com.davurazorovodi.quorrin2.desktop;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.net.URI;
import java.nio.file.Path;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.function.Consumer;

/**
 * Hands each dialog to Swing's thread. Swing takes longer to load than the game, so it is left
 * alone until the first dialog, and then loaded on the host's thread. The video and the wait for a
 * room are not dialogs but screens of the game's own window. Without a display, messages go to the
 * terminal and questions get their obvious answer.
 */
final class SwingDialogs implements Dialogs {
    static final int VIDEO_MILLIS = 3000;

    private final Texts texts;
    private final HostThread thread;
    private final BooleanSupplier hasDisplay;
    private final HostScreens screens;
    private SwingWindows windows;

    SwingDialogs(Texts texts, HostThread thread) {
        this(texts, thread, new SystemDisplay());
    }

    SwingDialogs(Texts texts, HostThread thread, BooleanSupplier hasDisplay) {
        this(texts, thread, hasDisplay, Engine.SCREENS);
    }

    /** The video and the wait for a room are screens of the game's window, in the game's look. */
    SwingDialogs(Texts texts, HostThread thread, BooleanSupplier hasDisplay, HostScreens screens) {
        this.texts = texts;
        this.thread = thread;
        this.hasDisplay = hasDisplay;
        this.screens = screens;
        System.setProperty("awt.useSystemAAFontSettings", "on");
        System.setProperty("swing.boldMetal", "false");
    }

    @Override
    public void toast(String text, boolean lengthy) {
        show(on -> on.toast(text, lengthy), () -> System.out.println(text));
    }

    @Override
    public void confirmQuit(Runnable confirmed) {
        show(on -> on.confirmQuit(onHostThread(confirmed)), confirmed);
    }

    /** A video that cannot be shown is a skipped one. */
    @Override
    public void playVideo(Runnable watched, Runnable skipped) {
        onScreen(() -> screens.show(texts.host("video.title"), texts.host("video.playing"),
                                    texts.host("video.skip"), VIDEO_MILLIS, onHostThread(watched),
                                    onHostThread(skipped)),
                 skipped, skipped);
    }

    @Override
    public void offerToSave(Path picture) {
        show(on -> on.offerToSave(picture), () -> System.out.println(picture));
    }

    @Override
    public void showTable(String title, List<String> headings, List<List<String>> rows) {
        show(on -> on.showTable(title, headings, rows), () -> rows.forEach(System.out::println));
    }

    @Override
    public void browse(URI address) {
        show(on -> on.browse(address), () -> System.out.println(address));
    }

    @Override
    public void showWaiting(Runnable cancelled) {
        Runnable inTheTerminal = () -> System.out.println(texts.host("room.waiting"));
        onScreen(() -> screens.show(texts.host("title"), texts.host("room.waiting"),
                                    texts.host("cancel"), 0, () -> {}, onHostThread(cancelled)),
                 inTheTerminal, inTheTerminal);
    }

    @Override
    public void hideWaiting() {
        onScreen(() -> {
            screens.hide();
            return true;
        }, () -> {}, () -> {});
    }

    /** On the host's thread, as the dialogs are. */
    private void onScreen(BooleanSupplier shown, Runnable withoutDisplay, Runnable failed) {
        thread.post(() -> {
            if (!hasDisplay.getAsBoolean()) {
                withoutDisplay.run();
            } else if (!shown.getAsBoolean()) {
                failed.run();
            }
        });
    }

    private Runnable onHostThread(Runnable answer) {
        return () -> thread.post(answer);
    }

    private void show(Consumer<SwingWindows> dialog, Runnable withoutDisplay) {
        show(dialog, withoutDisplay, () -> {});
    }

    /** A dialog that fails to open gives the answer `failed`. */
    private void show(Consumer<SwingWindows> dialog, Runnable withoutDisplay, Runnable failed) {
        thread.post(() -> {
            if (!hasDisplay.getAsBoolean()) {
                withoutDisplay.run();
                return;
            }
            EventQueue.invokeLater(() -> {
                try {
                    if (windows == null) {
                        windows = new SwingWindows(texts);
                    }
                    dialog.accept(windows);
                } catch (RuntimeException | AWTError | LinkageError e) {
                    Log.problem("a window could not be shown: " + e);
                    thread.post(failed);
                }
            });
        });
    }

    /** A class rather than a method reference, whose first use would slow the start. */
    private static final class SystemDisplay implements BooleanSupplier {
        @Override
        public boolean getAsBoolean() {
            try {
                return !GraphicsEnvironment.getLocalGraphicsEnvironment().isHeadlessInstance();
            } catch (AWTError | LinkageError unreachable) {
                return false;
            }
        }
    }
}
