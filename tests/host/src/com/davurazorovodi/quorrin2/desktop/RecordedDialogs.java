package com.davurazorovodi.quorrin2.desktop;

import java.net.URI;
import java.nio.file.Path;
import java.util.List;

/** Dialogs that only say that they were opened, and leave the answer to the test. */
final class RecordedDialogs implements Dialogs {
    final Events shown = new Events();
    volatile Runnable accept;
    volatile Runnable decline;
    volatile List<List<String>> table;

    /** Makes the process's host, on these dialogs. */
    DesktopHost installHost(String... arguments) throws Options.BadOption {
        Options options = Options.parse(arguments);
        DesktopHost.install(options, new Texts(options.language), new HostThread(), this);
        return DesktopHost.host();
    }

    @Override
    public void toast(String text, boolean lengthy) {
        shown.add(text);
    }

    @Override
    public void confirmQuit(Runnable confirmed) {
        accept = confirmed;
        shown.add("quit?");
    }

    @Override
    public void playVideo(Runnable watched, Runnable skipped) {
        accept = watched;
        decline = skipped;
        shown.add("video");
    }

    @Override
    public void offerToSave(Path picture) {
        shown.add("save " + picture.getFileName());
    }

    @Override
    public void showTable(String title, List<String> headings, List<List<String>> rows) {
        table = rows;
        shown.add(title);
    }

    @Override
    public void browse(URI address) {
        shown.add(address.getHost());
    }

    @Override
    public void showWaiting(Runnable cancelled) {
        decline = cancelled;
        shown.add("waiting");
    }

    @Override
    public void hideWaiting() {
        shown.add("waited");
    }
}
