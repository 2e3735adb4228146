package com.davurazorovodi.quorrin2.desktop;

import java.net.URI;
import java.nio.file.Path;
import java.util.List;

/**
 * What the host shows beside the game's window. Every call returns at once, and the answers run on
 * the host's thread.
 */
public interface Dialogs {
    void toast(String text, boolean lengthy);

    void confirmQuit(Runnable confirmed);

    /** Exactly one of the two answers follows. */
    void playVideo(Runnable watched, Runnable skipped);

    void offerToSave(Path picture);

    void showTable(String title, List<String> headings, List<List<String>> rows);

    void browse(URI address);

    void showWaiting(Runnable cancelled);

    void hideWaiting();
}
