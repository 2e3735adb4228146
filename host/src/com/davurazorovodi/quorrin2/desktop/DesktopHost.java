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

    /** Made when first asked for: the start needs neither. */
    private GameServices services;
    private RoomClient room;

    private final Reminder giftReminder = new Reminder();
    private final Reminder streakReminder = new Reminder();
    private final AtomicBoolean backupPending = new AtomicBoolean();
    private final AtomicBoolean videoShowing = new AtomicBoolean();

    /** Not a lambda: a fresh install asks for a backup while it starts, before any other. */
    private final Runnable backUp = new Runnable() {
        @Override
        public void run() {
            backupPending.set(false);
            Engine.backUpSaveData();
        }
    };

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
    }

    static void install(Options options, Texts texts, HostThread thread, Dialogs dialogs) {
        install(options, texts, thread, dialogs, Engine.COVER);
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

    public synchronized GameServices services() {
        if (services == null) {
            services = new GameServices(this);
        }
        return services;
    }

    /** The requests that one purchase makes share a backup. */
    public void backUpSoon() {
        if (!backupPending.getAndSet(true)) {
            thread.post(backUp);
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

    /** The client is made on the calling thread, so that what follows finds it. */
    public void inRoom(Consumer<RoomClient> step) {
        RoomClient client = room();
        thread.post(() -> step.accept(client));
    }

    /** The menu leaves the match whenever it opens, also at the start, before any room. */
    public void leaveRoom() {
        if (roomIfAny() != null) {
            inRoom(RoomClient::leave);
        }
    }

    private synchronized RoomClient room() {
        if (room == null) {
            room = new RoomClient(options, thread, new RoomEvents(this));
        }
        return room;
    }

    private synchronized RoomClient roomIfAny() {
        return room;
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
