package com.davurazorovodi.quorrin2.desktop;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.StringReader;
import java.net.URLClassLoader;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.util.List;
import java.util.Arrays;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Locale;
import java.util.MissingResourceException;
import java.util.Properties;
import java.util.PropertyResourceBundle;
import java.util.ResourceBundle;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.FutureTask;
import java.util.regex.Pattern;

/** The translations: the game's texts, and those of the host's own windows. */
public final class Texts {
    /** Far more than the game's texts in any language, and far less than would tax the memory. */
    static final int FILE_BUDGET = 1 << 20;

    private final Locale locale;
    private final ClassLoader loader;
    /**
     * Read on a thread of its own, as the game's first texts are asked for only once its window
     * has opened, and reading them on the way there would hold up its first frame.
     */
    private final FutureTask<ResourceBundle> game;
    /** Loaded with the first of the host's own windows. */
    private volatile ResourceBundle host;

    Texts(String language) {
        this(language, Texts.class.getClassLoader());
    }

    /** With the translations that the loader finds. */
    Texts(String language, ClassLoader loader) {
        locale = new Locale(language);
        this.loader = loader;
        game = new FutureTask<>(new Reading(locale, loader));
        Thread reader = new Thread(game, "texts");
        reader.setDaemon(true);
        reader.start();
    }

    /** An unknown key is its own text, so that it shows. */
    public String game(String key) {
        return lookUp(gameTexts(), key);
    }

    /** Waits for them if they are still being read, and fails as reading them failed. */
    private ResourceBundle gameTexts() {
        boolean interrupted = false;
        try {
            while (true) {
                try {
                    return game.get();
                } catch (InterruptedException again) {
                    interrupted = true;
                }
            }
        } catch (ExecutionException failed) {
            Throwable cause = failed.getCause();
            if (cause instanceof RuntimeException runtime) {
                throw runtime;
            }
            if (cause instanceof Error error) {
                throw error;
            }
            throw new IllegalStateException(cause);
        } finally {
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }
    }

    /** The game's texts: no lambda, whose first use would cost the start more than the thread. */
    private static final class Reading implements Callable<ResourceBundle> {
        private final Locale locale;
        private final ClassLoader loader;

        Reading(Locale locale, ClassLoader loader) {
            this.locale = locale;
            this.loader = loader;
        }

        @Override
        public ResourceBundle call() {
            return bundle("game", locale, loader);
        }
    }

    /** Filled as the game fills its own texts. */
    public String host(String key, Object... arguments) {
        if (host == null) {
            host = bundle("host", locale, loader);
        }
        return fill(lookUp(host, key), arguments);
    }

    /** Without a file for the name, said once, and then every key is its own text. */
    private static ResourceBundle bundle(String name, Locale locale, ClassLoader loader) {
        TolerantControl control = new TolerantControl();
        try {
            return ResourceBundle.getBundle(name, locale, loader, control);
        } catch (MissingResourceException missing) {
            if (!control.refusedAny) {
                Log.problem("the texts are missing: there is no " + name + ".properties in "
                            + placesOf(loader) + ", so each text shows its key");
            }
            return new Missing();
        }
    }

    private static String placesOf(ClassLoader loader) {
        if (loader instanceof URLClassLoader urls) {
            return Arrays.toString(urls.getURLs());
        }
        return System.getProperty("java.class.path");
    }

    /** Translations that could not be had, which are not asked for key by key. */
    private static final class Missing extends ResourceBundle {
        @Override
        protected Object handleGetObject(String key) {
            return null;
        }

        @Override
        public Enumeration<String> getKeys() {
            return Collections.emptyEnumeration();
        }
    }

    private static String lookUp(ResourceBundle texts, String key) {
        if (texts.containsKey(key)) {
            return texts.getString(key);
        }
        if (!(texts instanceof Missing)) {
            Log.problem("no text for " + key);
        }
        return key;
    }

    /**
     * "%%" is one percent sign; "%s" takes a text and "%d" or "%i" a number, the next one or the
     * one it names ("%2$d"). Anything else stays as it stands, so that a translation cannot fail.
     */
    static String fill(String format, Object... arguments) {
        StringBuilder filled = new StringBuilder();
        int next = 0;
        for (int i = 0; i < format.length(); i++) {
            char c = format.charAt(i);
            if (c != '%' || i + 1 == format.length()) {
                filled.append(c);
                continue;
            }
            if (format.charAt(i + 1) == '%') {
                filled.append('%');
                i++;
                continue;
            }
            boolean named = i + 3 < format.length() && format.charAt(i + 2) == '$'
                            && format.charAt(i + 1) >= '1' && format.charAt(i + 1) <= '9';
            int end = named ? i + 3 : i + 1;
            int index = named ? format.charAt(i + 1) - '1' : next;
            if (index < arguments.length && fits(arguments[index], format.charAt(end))) {
                filled.append(arguments[index]);
                next += named ? 0 : 1;
                i = end;
            } else {
                filled.append(c);
            }
        }
        return filled.toString();
    }

    private static boolean fits(Object argument, char conversion) {
        boolean number = argument instanceof Integer || argument instanceof Long;
        return number ? conversion == 'd' || conversion == 'i' : conversion == 's';
    }

    /**
     * Reads the files as UTF-8, and a malformed "\\u" escape, which would fail the whole file, as
     * it stands, with a line naming the file and the key. A language without a file gets English,
     * never the system's language, and so does one whose file is over the budget.
     */
    private static final class TolerantControl extends ResourceBundle.Control {
        /** A file was passed over for its size, which has been said. */
        boolean refusedAny;

        @Override
        public List<String> getFormats(String baseName) {
            return FORMAT_PROPERTIES;
        }

        @Override
        public Locale getFallbackLocale(String baseName, Locale locale) {
            return null;
        }

        @Override
        public ResourceBundle newBundle(String baseName, Locale locale, String format,
                                        ClassLoader loader, boolean reload) throws IOException {
            String file = toResourceName(toBundleName(baseName, locale), "properties");
            byte[] bytes;
            try (InputStream in = loader.getResourceAsStream(file)) {
                if (in == null) {
                    return null;
                }
                bytes = in.readNBytes(FILE_BUDGET + 1);
            }
            if (bytes.length > FILE_BUDGET) {
                Log.problem(file + ": the translations would take more than "
                            + (FILE_BUDGET >> 20) + " MiB");
                refusedAny = true;
                return null;
            }
            try {
                return new PropertyResourceBundle(new ByteArrayInputStream(bytes));
            } catch (IllegalArgumentException malformedEscape) {
                return new PropertyResourceBundle(
                    new StringReader(EscapeMender.mended(file, decoded(bytes))));
            }
        }

        /** As the standard bundles read them: UTF-8, or else ISO 8859-1. */
        private static String decoded(byte[] bytes) {
            try {
                return StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(bytes))
                    .toString();
            } catch (CharacterCodingException notUtf8) {
                return new String(bytes, StandardCharsets.ISO_8859_1);
            }
        }
    }

    /** Only for a file that needs it. */
    private static final class EscapeMender {
        private static final Pattern LINE_END = Pattern.compile("\r\n|\r|\n");
        private static final Pattern LEADING_BLANKS = Pattern.compile("^[ \t\f]+");
        private static final Pattern HEX_DIGITS = Pattern.compile("[0-9a-fA-F]{4}");

        /** The file's entries, one a line, each malformed escape made a plain backslash. */
        private static String mended(String file, String text) {
            StringBuilder entries = new StringBuilder();
            StringBuilder entry = null;
            for (String line : LINE_END.split(text, -1)) {
                line = LEADING_BLANKS.matcher(line).replaceFirst("");
                if (entry == null) {
                    if (line.isEmpty() || line.startsWith("#") || line.startsWith("!")) {
                        continue;
                    }
                    entry = new StringBuilder();
                }
                if (continues(line)) {
                    entry.append(line, 0, line.length() - 1);
                    continue;
                }
                entries.append(mendedEntry(file, entry.append(line).toString())).append('\n');
                entry = null;
            }
            return entry == null ? entries.toString() : entries.append(entry).toString();
        }

        /** An odd number of backslashes at its end joins the next line to this one. */
        private static boolean continues(String line) {
            int backslashes = 0;
            while (backslashes < line.length()
                   && line.charAt(line.length() - 1 - backslashes) == '\\') {
                backslashes++;
            }
            return backslashes % 2 == 1;
        }

        private static String mendedEntry(String file, String entry) {
            StringBuilder mended = new StringBuilder();
            boolean malformed = false;
            for (int i = 0; i < entry.length(); i++) {
                char c = entry.charAt(i);
                mended.append(c);
                if (c != '\\' || i + 1 == entry.length()) {
                    continue;
                }
                char escaped = entry.charAt(++i);
                if (escaped == 'u' && !HEX_DIGITS.matcher(entry)
                                           .region(i + 1, Math.min(i + 5, entry.length()))
                                           .matches()) {
                    mended.append('\\');
                    malformed = true;
                }
                mended.append(escaped);
            }
            if (malformed) {
                Log.problem(file + ": a malformed \\u escape in " + keyOf(mended.toString()));
            }
            return mended.toString();
        }

        private static String keyOf(String entry) {
            Properties one = new Properties();
            try {
                one.load(new StringReader(entry));
            } catch (IOException | IllegalArgumentException cannotHappen) {
                return entry;
            }
            return one.stringPropertyNames().stream().findFirst().orElse(entry);
        }
    }
}
