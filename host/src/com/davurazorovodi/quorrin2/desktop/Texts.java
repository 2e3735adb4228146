package com.davurazorovodi.quorrin2.desktop;

import java.util.Locale;
import java.util.ResourceBundle;

/** The translations: the game's texts, and those of the host's own windows. */
public final class Texts {
    /** A language without a bundle gets English, never the system's language. */
    private static final ResourceBundle.Control CONTROL =
        ResourceBundle.Control.getNoFallbackControl(ResourceBundle.Control.FORMAT_PROPERTIES);

    private final Locale locale;
    private final ResourceBundle game;

    Texts(String language) {
        locale = new Locale(language);
        game = ResourceBundle.getBundle("game", locale, CONTROL);
    }

    /** An unknown key is its own text, so that it shows. */
    public String game(String key) {
        if (game.containsKey(key)) {
            return game.getString(key);
        }
        Log.problem("no text for " + key);
        return key;
    }

    public String host(String key, Object... arguments) {
        String format = ResourceBundle.getBundle("host", locale, CONTROL).getString(key);
        return String.format(locale, format, arguments);
    }
}
