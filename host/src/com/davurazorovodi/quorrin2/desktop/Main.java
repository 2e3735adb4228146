package com.davurazorovodi.quorrin2.desktop;

import java.net.URISyntaxException;
import java.nio.file.Path;

/** Starts the game. The library and the assets lie beside the jar. */
public final class Main {
    private static final int BAD_OPTION_STATUS = 2;

    private Main() {}

    public static void main(String[] arguments) throws URISyntaxException, InterruptedException {
        Options options;
        try {
            options = Options.parse(arguments);
        } catch (Options.BadOption e) {
            Log.problem(e.getMessage() + " (see --help)");
            System.exit(BAD_OPTION_STATUS);
            return;
        }
        if (options.help) {
            System.out.print(Options.USAGE);
            return;
        }

        Path home = home();
        System.load(home.resolve("libquorrin2.so").toString());
        Engine.prepareWindow();

        Texts texts = new Texts(options.language);
        HostThread thread = new HostThread();
        DesktopHost.install(options, texts, thread, new SwingDialogs(texts, thread));

        int status = Engine.run(options.width, options.height, home.resolve("assets").toString(),
                                options.dataDir.toString());
        thread.stop();
        // Not a plain return: a dialog that is still open would keep the process alive.
        System.exit(status);
    }

    static Path home() throws URISyntaxException {
        return Path.of(Main.class.getProtectionDomain().getCodeSource().getLocation().toURI())
            .getParent();
    }
}
