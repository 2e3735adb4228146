package com.davurazorovodi.quorrin2;

import static com.davurazorovodi.quorrin2.desktop.DesktopHost.host;

/** The activity for toasts, quests and the events of an online room. */
public final class GoogleAndMirelActivity {
    private static final int LONG_TOAST = 1;

    private GoogleAndMirelActivity() {}

    // Calls into the library
    public static native void beginMultiScene();
    public static native void multiplayerInviteHandling();
    public static native void multiCancelled();
    public static native void multiConnected();
    public static native void passAvatar(int face, int glasses, int hair, int hat, int shoes,
                                         int torso, int weapon, int wins, String displayName,
                                         String playerId);
    public static native void beginMultiplayer();
    public static native void passScore(int score, boolean alive, String playerId);
    public static native void signInSucceededGameoverCheck();
    public static native void openQuestsClosed();

    public static void localToast(String text, int duration) {
        host().dialogs.toast(text, duration == LONG_TOAST);
    }

    // There are no quests here.

    public static int getAcceptedQuestCount() {
        return 0;
    }

    public static int getOpenQuestCount() {
        return 0;
    }

    public static int getQuestProgress() {
        return 0;
    }

    public static void loadAndListQuests() {}

    public static void showOpenQuests() {
        host().toast("quests.none");
    }

    public static void incrementEvent(String id, int amount) {}
}
