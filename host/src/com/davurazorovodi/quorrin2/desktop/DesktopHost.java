package com.davurazorovodi.quorrin2.desktop;

import com.davurazorovodi.quorrin2.GoogleAndMirelActivity;
import com.davurazorovodi.quorrin2.Quorrin2Activity;
import com.davurazorovodi.quorrin2.desktop.room.RoomClient;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Consumer;

/** What stands behind the static methods that the library calls. A process has one. */
public final class DesktopHost {
    private static final long REMINDER_POLL_MILLIS = 5000;

    private static volatile DesktopHost instance;

    public final Options options;
    public final Texts texts;
    public final HostThread thread;
    public final Dialogs dialogs;
    public final Analytics analytics;
    public final GameServices services;

    private final RoomClient room;
    private final Reminder giftReminder = new Reminder();
    private final Reminder streakReminder = new Reminder();
    private final AtomicBoolean backupPending = new AtomicBoolean();
    private final AtomicBoolean videoShowing = new AtomicBoolean();

    /** Sends the game to the background, or brings it back. */
    private final Consumer<Boolean> cover;

    private DesktopHost(Options options, Texts texts, HostThread thread, Dialogs dialogs,
                        Consumer<Boolean> cover) {
        this.options = options;
        this.texts = texts;
        this.thread = thread;
        this.dialogs = dialogs;
        this.cover = cover;
        analytics = new Analytics(options.dataDir);
        services = new GameServices(this);
        room = new RoomClient(options, thread, new RoomEvents(this));
    }

    static void install(Options options, Texts texts, HostThread thread, Dialogs dialogs) {
        install(options, texts, thread, dialogs, Engine::setCovered);
    }

    static void install(Options options, Texts texts, HostThread thread, Dialogs dialogs,
                        Consumer<Boolean> cover) {
        instance = new DesktopHost(options, texts, thread, dialogs, cover);
    }

    public static DesktopHost host() {
        return instance;
    }

    public void toast(String key, Object... arguments) {
        dialogs.toast(texts.host(key, arguments), true);
    }

    void gameStarted() {
        thread.repeat(this::checkReminders, REMINDER_POLL_MILLIS);
        // No menu leads to an online match.
        if (options.room != null) {
            thread.post(GoogleAndMirelActivity::beginMultiScene);
        }
    }

    /** The requests that one purchase makes share a backup. */
    public void backUpSoon() {
        if (!backupPending.getAndSet(true)) {
            thread.post(() -> {
                backupPending.set(false);
                Engine.backUpSaveData();
            });
        }
    }

    /**
     * As on a phone, the game is in the background for as long as the video shows. The first
     * answer ends the video; a dialog that cannot be shown is a failed video.
     */
    public void showVideo(Runnable watched, Runnable failed) {
        if (videoShowing.getAndSet(true)) {
            return;
        }
        AtomicBoolean ended = new AtomicBoolean();
        Consumer<Runnable> end = result -> {
            if (!ended.getAndSet(true)) {
                videoShowing.set(false);
                cover.accept(false);
                result.run();
            }
        };
        thread.post(() -> {
            cover.accept(true);
            try {
                dialogs.playVideo(() -> end.accept(watched), () -> end.accept(failed));
            } catch (RuntimeException e) {
                end.accept(failed);
                throw e;
            }
        });
    }

    public void sharePicture(String folder) {
        dialogs.offerToSave(Path.of(folder, "sharePic.png"));
    }

    public void openNextGamePage() {
        dialogs.browse(new Configuration().nextGamePage());
    }

    public void inRoom(Consumer<RoomClient> step) {
        thread.post(() -> step.accept(room));
    }

    private void checkReminders() {
        long now = TimeUnit.NANOSECONDS.toSeconds(System.nanoTime());
        if (giftReminder.isDue(Quorrin2Activity.checkNotifsFreeGift(), now)) {
            toast("reminder.gift");
        }
        if (streakReminder.isDue(Quorrin2Activity.checkNotifsDailyStreak(), now)) {
            toast("reminder.streak");
        }
    }
}
