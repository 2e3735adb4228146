package com.davurazorovodi.quorrin2.desktop.room;

import java.net.ProtocolException;
import java.util.StringJoiner;

/** One line of the room's protocol: the kind, its numbers and perhaps a name, between tabs. */
record Message(Kind kind, int[] numbers, String name) {
    static final int VERSION = 1;
    /** The seven pieces of an outfit, then the wins. */
    static final int AVATAR_NUMBERS = 8;
    /** Short enough that a line still fits when the room has put an id in front. */
    private static final int MAX_NAME_CHARS = 64;

    enum Kind {
        /** Either way, when there is nothing else to say. */
        PING(0, false),

        // From a player
        /** The protocol's version. */
        JOIN(1, false),
        READY(0, false),
        AVATAR(AVATAR_NUMBERS, true),
        /** The score, and 1 while alive. */
        SCORE(2, false),

        // From the room. A peer's message is the player's own with the id in front.
        CONNECTED(0, false),
        PEER_AVATAR(1 + AVATAR_NUMBERS, true),
        /** After a death the room says nothing more of that player, so the latest is all. */
        PEER_SCORE(3, false, true),
        BEGIN(0, false);

        final int numbers;
        final boolean named;
        /** Only the latest about one player matters. */
        final boolean latestOnly;

        Kind(int numbers, boolean named) {
            this(numbers, named, false);
        }

        Kind(int numbers, boolean named, boolean latestOnly) {
            this.numbers = numbers;
            this.named = named;
            this.latestOnly = latestOnly;
        }
    }

    static Message of(Kind kind, int... numbers) {
        return new Message(kind, numbers, "");
    }

    static Message parse(String line) throws ProtocolException {
        String[] fields = line.split("\t", -1);
        try {
            Kind kind = Kind.valueOf(fields[0]);
            if (fields.length != 1 + kind.numbers + (kind.named ? 1 : 0)) {
                throw new ProtocolException("wrong number of fields in " + kind);
            }
            int[] numbers = new int[kind.numbers];
            for (int i = 0; i < numbers.length; i++) {
                numbers[i] = parseNumber(fields[1 + i]);
            }
            String name = kind.named ? fields[fields.length - 1] : "";
            if (name.chars().anyMatch(Character::isISOControl) || name.length() > MAX_NAME_CHARS) {
                throw new ProtocolException("unfit name");
            }
            return new Message(kind, numbers, name);
        } catch (IllegalArgumentException e) {
            throw new ProtocolException("unknown kind or number");
        }
    }

    /** Only as this end writes it: no plus sign, no leading zero. */
    private static int parseNumber(String field) throws ProtocolException {
        int number = Integer.parseInt(field);
        if (!Integer.toString(number).equals(field)) {
            throw new ProtocolException("unusual number " + field);
        }
        return number;
    }

    /** This message as the other players hear it. */
    Message from(int player, Kind peerKind) {
        int[] withId = new int[1 + numbers.length];
        withId[0] = player;
        System.arraycopy(numbers, 0, withId, 1, numbers.length);
        return new Message(peerKind, withId, name);
    }

    String toLine() {
        StringJoiner line = new StringJoiner("\t", "", "\n").add(kind.name());
        for (int number : numbers) {
            line.add(Integer.toString(number));
        }
        return (kind.named ? line.add(name) : line).toString();
    }
}
