package com.davurazorovodi.quorrin2.desktop;

import com.davurazorovodi.quorrin2.desktop.room.RoomServer;
import java.net.InetSocketAddress;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.Locale;
import java.util.Map;
import java.util.function.Predicate;

/** The command line. */
public final class Options {
    public enum Edition { GOOGLE, PUBLISHER, OTHER }

    /** Says in one line what is wrong with the command line. */
    public static final class BadOption extends Exception {
        private static final long serialVersionUID = 1;

        BadOption(String message) {
            super(message);
        }
    }

    static final String USAGE = """
        Usage: scripts/play [options]

          --size WxH                   the window's size (default 1280x720)
          --data-dir DIR               the player's data (default $XDG_DATA_HOME/quorrin2)
          --lang CODE                  the language, en or ja (default: the system's)
          --edition EDITION            google, publisher or other (default google)
          --name NAME                  the player's name in ranks and matches (default Player)
          --offline                    play as without a network
          --signed-out                 start signed out of the games service
          --host-room [ADDRESS:]PORT   open a room for online matches (default address: loopback)
          --players N                  the players of a match in that room, 2 to 4 (default 2)
          --join-room ADDRESS:PORT     play online matches in another player's room
          --help                       show this text

        Exit status: 0, or 1 when the game cannot start, 2 for a bad option, and 3 when
        the last save failed.
        """;

    private static final int MIN_SIDE = 200;
    private static final int MAX_SIDE = 8192;
    private static final int MAX_NAME_LENGTH = 32;
    private static final int MAX_PORT = 65535;
    private static final String LOOPBACK = "127.0.0.1";

    public int width = 1280;
    public int height = 720;
    public Path dataDir = defaultDataDir();
    /** Without a region: the game knows Japanese only as plain "ja". */
    public String language = systemLanguage(System.getenv(), new HasTexts());
    public Edition edition = Edition.GOOGLE;
    public String name = "Player";
    public boolean offline;
    public boolean signedOut;
    /** The room's address, not yet resolved; null without a room. */
    public InetSocketAddress room;
    public boolean hostsRoom;
    public int players = RoomServer.MIN_PLAYERS;
    public boolean help;

    private boolean playersGiven;

    public static Options parse(String... arguments) throws BadOption {
        Options options = new Options();
        // Not copied by the collection's constructor, whose lambda would be the start's first.
        Deque<String> rest = new ArrayDeque<>();
        for (String argument : arguments) {
            rest.add(argument);
        }
        while (!rest.isEmpty()) {
            options.take(rest.remove(), rest);
        }
        if (options.playersGiven && !options.hostsRoom) {
            throw new BadOption("--players needs --host-room");
        }
        return options;
    }

    private void take(String option, Deque<String> rest) throws BadOption {
        switch (option) {
            case "--size" -> setSize(value(option, rest));
            case "--data-dir" -> setDataDir(value(option, rest));
            case "--lang" -> setLanguage(value(option, rest));
            case "--edition" -> setEdition(value(option, rest));
            case "--name" -> setName(value(option, rest));
            case "--offline" -> offline = true;
            case "--signed-out" -> signedOut = true;
            case "--host-room" -> setRoom(value(option, rest), true);
            case "--join-room" -> setRoom(value(option, rest), false);
            case "--players" -> setPlayers(value(option, rest));
            case "--help" -> help = true;
            default -> throw new BadOption("unknown option " + option);
        }
    }

    private void setSize(String size) throws BadOption {
        String problem = "--size takes WxH, each from " + MIN_SIDE + " to " + MAX_SIDE;
        int cross = size.indexOf('x');
        width = number(size.substring(0, Math.max(cross, 0)), MIN_SIDE, MAX_SIDE, problem);
        height = number(size.substring(cross + 1), MIN_SIDE, MAX_SIDE, problem);
    }

    private void setDataDir(String folder) throws BadOption {
        try {
            dataDir = Path.of(folder).toAbsolutePath();
        } catch (InvalidPathException e) {
            throw new BadOption("--data-dir: " + e.getReason());
        }
    }

    private void setLanguage(String code) throws BadOption {
        language = Locale.forLanguageTag(code.replace('_', '-')).getLanguage();
        if (language.isEmpty()) {
            throw new BadOption("--lang takes a language code such as en or ja");
        }
    }

    private void setEdition(String word) throws BadOption {
        edition = switch (word) {
            case "google" -> Edition.GOOGLE;
            case "publisher" -> Edition.PUBLISHER;
            case "other" -> Edition.OTHER;
            default -> throw new BadOption("--edition takes google, publisher or other");
        };
    }

    private void setName(String text) throws BadOption {
        boolean printable = true;
        for (char letter : text.toCharArray()) {
            printable &= !Character.isISOControl(letter);
        }
        if (!printable || text.codePointCount(0, text.length()) > MAX_NAME_LENGTH) {
            throw new BadOption("--name takes up to " + MAX_NAME_LENGTH + " printable characters");
        }
        name = text;
    }

    private void setRoom(String address, boolean hosting) throws BadOption {
        if (room != null) {
            throw new BadOption("give only one --host-room or --join-room");
        }
        String problem =
            hosting ? "--host-room takes [ADDRESS:]PORT" : "--join-room takes ADDRESS:PORT";
        int colon = address.lastIndexOf(':');
        if (colon == 0 || (colon < 0 && !hosting)) {
            throw new BadOption(problem);
        }
        int port = number(address.substring(colon + 1), 1, MAX_PORT, problem);
        room = InetSocketAddress.createUnresolved(
            colon < 0 ? LOOPBACK : address.substring(0, colon), port);
        hostsRoom = hosting;
    }

    private void setPlayers(String count) throws BadOption {
        players = number(count, RoomServer.MIN_PLAYERS, RoomServer.MAX_PLAYERS,
                         "--players takes 2, 3 or 4");
        playersGiven = true;
    }

    private static String value(String option, Deque<String> rest) throws BadOption {
        String value = rest.poll();
        if (value == null || value.isEmpty() || value.startsWith("--")) {
            throw new BadOption(option + " needs a value");
        }
        return value;
    }

    private static int number(String text, int least, int most, String problem) throws BadOption {
        int number;
        try {
            number = Integer.parseInt(text);
        } catch (NumberFormatException e) {
            throw new BadOption(problem);
        }
        if (number < least || number > most) {
            throw new BadOption(problem);
        }
        return number;
    }

    /**
     * The language that the environment asks for, whether or not its locale is installed: that of
     * the first of LC_ALL, LC_MESSAGES and LANG that is set, or where that is not the plain C
     * locale, the first language of the list in LANGUAGE that the game has texts for.
     */
    static String systemLanguage(Map<String, String> environment, Predicate<String> hasTexts) {
        String locale = "";
        for (String variable : new String[] {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            locale = environment.getOrDefault(variable, "");
            if (!locale.isEmpty()) {
                break;
            }
        }
        String language = languageOf(locale);
        if (language.isEmpty()) {
            return ENGLISH;
        }
        for (String listed : environment.getOrDefault("LANGUAGE", "").split(":")) {
            String code = languageOf(listed);
            if (!code.isEmpty() && hasTexts.test(code)) {
                return code;
            }
        }
        return language;
    }

    private static final String ENGLISH = "en";

    /** "ja" of "ja_JP.UTF-8@x"; nothing for the C locale, "POSIX" or a malformed name. */
    private static String languageOf(String locale) {
        int end = 0;
        while (end < locale.length() && "_.@".indexOf(locale.charAt(end)) < 0) {
            end++;
        }
        String code = locale.substring(0, end).toLowerCase(Locale.ROOT);
        boolean letters = code.length() == 2 || code.length() == 3;
        for (char letter : code.toCharArray()) {
            letters &= letter >= 'a' && letter <= 'z';
        }
        return letters ? code : "";
    }

    /** No lambda, whose first use would cost the start more than the class. */
    private static final class HasTexts implements Predicate<String> {
        @Override
        public boolean test(String language) {
            return language.equals(ENGLISH)
                || Options.class.getResource("/game_" + language + ".properties") != null;
        }
    }

    private static Path defaultDataDir() {
        String dataHome = System.getenv("XDG_DATA_HOME");
        if (dataHome != null && dataHome.startsWith("/")) {
            return Path.of(dataHome, "quorrin2");
        }
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return Path.of(home, ".local", "share", "quorrin2");
    }
}
