package com.davurazorovodi.quorrin2.desktop;

import com.davurazorovodi.quorrin2.GoogleAndMirelActivity;
import com.davurazorovodi.quorrin2.desktop.room.RoomClient;

/** Passes what happens in the room on to the game and the player. */
record RoomEvents(DesktopHost host) implements RoomClient.Listener {
    @Override
    public void waitingBegan(Runnable cancel) {
        host.dialogs.showWaiting(cancel);
    }

    @Override
    public void waitingEnded() {
        host.dialogs.hideWaiting();
    }

    @Override
    public void failed(RoomClient.Failure failure) {
        host.toast("room." + failure.name());
    }

    @Override
    public void cancelled() {
        GoogleAndMirelActivity.multiCancelled();
    }

    @Override
    public void connected() {
        GoogleAndMirelActivity.multiConnected();
    }

    @Override
    public void avatar(int player, int[] look, String name) {
        GoogleAndMirelActivity.passAvatar(look[0], look[1], look[2], look[3], look[4], look[5],
                                          look[6], look[7], name, playerId(player));
    }

    @Override
    public void began() {
        GoogleAndMirelActivity.beginMultiplayer();
    }

    @Override
    public void score(int player, int score, boolean alive) {
        GoogleAndMirelActivity.passScore(score, alive, playerId(player));
    }

    private static String playerId(int player) {
        return "player" + player;
    }
}
