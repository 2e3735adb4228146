package com.davurazorovodi.quorrin2.desktop.room;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.davurazorovodi.quorrin2.desktop.Events;
import com.davurazorovodi.quorrin2.desktop.HostThread;
import com.davurazorovodi.quorrin2.desktop.Options;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.Semaphore;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Consumer;
import org.junit.After;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.Timeout;

/** Rooms and their players over real sockets. */
public class RoomTest {
    @Rule public final Timeout timeout = Timeout.seconds(60);

    /** Enough for a few lines, so that a player that does not read soon holds up the room. */
    private static final int SMALL_BUFFER_BYTES = 1024;

    private final List<Seat> seats = new ArrayList<>();
    private RoomServer server;

    /** One copy of the game, which hears of opponents by name. */
    private final class Seat implements RoomClient.Listener {
        final Events events = new Events();
        final Semaphore connections = new Semaphore(0);
        final Semaphore cancellations = new Semaphore(0);
        final HostThread thread = new HostThread();
        final Map<Integer, String> names = new HashMap<>();
        final RoomClient client;
        volatile Runnable cancelButton;

        Seat(String... options) throws Options.BadOption {
            client = new RoomClient(Options.parse(options), thread, this);
            seats.add(this);
        }

        void act(Consumer<RoomClient> step) {
            thread.post(() -> step.accept(client));
        }

        void awaitActions() throws InterruptedException {
            Semaphore done = new Semaphore(0);
            thread.post(done::release);
            done.acquire();
        }

        void openLobby() throws InterruptedException {
            events.expect("waiting", "waited");
            connections.acquire();
            act(RoomClient::sendReady);
            act(room -> room.sendAvatar(1, 2, 3, 4, 5, 6, 7, 8));
        }

        @Override
        public void waitingBegan(Runnable cancel) {
            cancelButton = cancel;
            events.add("waiting");
        }

        @Override
        public void waitingEnded() {
            events.add("waited");
        }

        @Override
        public void failed(RoomClient.Failure failure) {
            events.add(failure.name());
        }

        @Override
        public void cancelled() {
            cancellations.release();
        }

        @Override
        public void connected() {
            connections.release();
        }

        @Override
        public void avatar(int player, int[] outfitAndWins, String name) {
            names.put(player, name);
            events.add(name + " " + Arrays.toString(outfitAndWins));
        }

        @Override
        public void began() {
            events.add("began");
        }

        @Override
        public void score(int player, int score, boolean alive) {
            events.add(names.get(player) + (alive ? " has " : " died with ") + score);
        }
    }

    private static String avatarOf(String name) {
        return name + " [1, 2, 3, 4, 5, 6, 7, 8]";
    }

    private void openRoom(int players) throws IOException {
        server =
            new RoomServer(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), players);
    }

    private Seat join(String name, int port) throws Exception {
        Seat seat = new Seat("--name", name, "--join-room", "127.0.0.1:" + port);
        seat.act(RoomClient::join);
        return seat;
    }

    private Seat join(String name) throws Exception {
        return join(name, server.address().getPort());
    }

    private static void beginMatch(Seat... players) throws InterruptedException {
        for (Seat player : players) {
            player.openLobby();
        }
        for (Seat player : players) {
            Set<String> avatars = new HashSet<>();
            for (int i = 1; i < players.length; i++) {
                avatars.add(player.events.next());
            }
            assertEquals(players.length - 1, avatars.size());
            player.events.expect("began");
        }
    }

    /** The event comes again and again, until the game answers it. */
    private static void expectRepeatsUntil(Semaphore event, Seat seat, Consumer<RoomClient> answer)
        throws InterruptedException {
        event.acquire(2);
        seat.act(answer);
        seat.events.expectNoMore(seat.thread);
        event.drainPermits();
        Thread.sleep(700);
        assertEquals(0, event.availablePermits());
    }

    private static int freePort() throws IOException {
        try (ServerSocket socket = new ServerSocket(0)) {
            return socket.getLocalPort();
        }
    }

    @After
    public void closeAll() throws Exception {
        for (Seat seat : seats) {
            seat.act(RoomClient::leave);
            seat.thread.stop();
        }
        if (server != null) {
            server.close();
        }
    }

    @Test
    public void fourPlayersHearEachOtherAndADeathIsFinal() throws Exception {
        openRoom(4);
        Seat ann = join("Ann \uD83D\uDD2B 100%");
        Seat[] others = {join("Bob"), join("Cy"), join("Di")};
        beginMatch(ann, others[0], others[1], others[2]);

        ann.act(room -> room.sendScore(40, true));
        ann.act(room -> room.sendScore(90, false));
        ann.act(room -> room.sendScore(500, true));
        ann.act(RoomClient::leave);
        for (Seat other : others) {
            other.events.expect("Ann \uD83D\uDD2B 100% has 40",
                                "Ann \uD83D\uDD2B 100% died with 90");
        }
        others[0].act(room -> room.sendScore(7, true));
        others[1].events.expect("Bob has 7");
    }

    @Test
    public void aSlowLobbyMissesNothing() throws Exception {
        openRoom(2);
        Seat ann = join("Ann");
        Seat bob = join("Bob");
        ann.openLobby();
        ann.act(RoomClient::leave);

        bob.events.expect("waiting", "waited");
        bob.connections.acquire(3);
        bob.events.expectNoMore(bob.thread);
        bob.act(RoomClient::sendReady);
        bob.events.expect(avatarOf("Ann"), "Ann died with 0");
    }

    @Test
    public void theRoomOutlastsItsHostsMatchAndServesTheNext() throws Exception {
        int port = freePort();
        Seat ann = new Seat("--name", "Ann", "--host-room", Integer.toString(port));
        ann.act(RoomClient::join);
        ann.awaitActions();
        Seat bob = join("Bob", port);
        beginMatch(ann, bob);

        ann.act(room -> room.sendScore(70, true));
        ann.act(RoomClient::leave);
        bob.events.expect("Ann has 70", "Ann died with 70");

        ann.act(RoomClient::join);
        bob.act(RoomClient::join);
        beginMatch(ann, bob);
    }

    @Test
    public void losingTheRoomEndsEveryOpponentStillPlaying() throws Exception {
        openRoom(3);
        Seat ann = join("Ann");
        Seat bob = join("Bob");
        Seat cy = join("Cy");
        beginMatch(ann, bob, cy);
        bob.act(room -> room.sendScore(30, false));
        ann.events.expect("Bob died with 30");
        cy.act(room -> room.sendScore(60, true));
        ann.events.expect("Cy has 60");

        server.close();
        ann.events.expect("Cy died with 60");
        ann.events.expectNoMore(ann.thread);
        assertEquals(0, ann.cancellations.availablePermits());
    }

    @Test
    public void aMalformedMessageDropsThatPeerAlone() throws Exception {
        openRoom(3);
        for (String offence : new String[] {
                 "HELLO\n", "SCORE\t5\n", "SCORE\tmany\t1\n", "PEER_SCORE\t1\t999\t1\n",
                 "JOIN\t1\n", "SCORE\t+5\t1\n", "SCORE\t05\t1\n",
                 "AVATAR\t0\t0\t0\t0\t0\t0\t0\t0\tbell\u0007\n",
                 "AVATAR\t0\t0\t0\t0\t0\t0\t0\t0\t\u00ff\n", "x".repeat(Link.MAX_LINE_BYTES + 1)}) {
            try (Socket rogue = new Socket()) {
                rogue.connect(server.address());
                say(rogue, "JOIN\t1\n");
                Seat ann = join("Ann");
                Seat bob = join("Bob");
                ann.openLobby();
                bob.openLobby();
                ann.events.expect(avatarOf("Bob"));

                say(rogue, offence);
                // Well short of the silence that would drop it anyway.
                long start = System.nanoTime();
                ann.events.expect("began");
                assertTrue(offence, System.nanoTime() - start < 5e9);
                bob.act(room -> room.sendScore(5, true));
                ann.events.expect("Bob has 5");
                ann.act(RoomClient::leave);
                bob.act(RoomClient::leave);
            }
        }
    }

    @Test
    public void onlyTheVersionItselfJoins() throws Exception {
        openRoom(2);
        for (String join : new String[] {"JOIN\t+1\n", "JOIN\t01\n", "JOIN\t2\n"}) {
            try (Socket rogue = new Socket()) {
                rogue.connect(server.address());
                say(rogue, join);
                assertEquals(join, -1, rogue.getInputStream().read());
                beginMatch(join("Ann"), join("Bob"));
            }
        }
    }

    @Test
    public void aPeerThatFallsSilentDiesWithItsLastScoreWhileAQuietPlayerStays() throws Exception {
        openRoom(3);
        try (Socket unplugged = new Socket()) {
            unplugged.connect(server.address());
            say(unplugged, "JOIN\t1\n");
            Seat ann = join("Ann");
            Seat bob = join("Bob");
            ann.openLobby();
            bob.openLobby();
            // Both avatars are in the room, so that Cy's completes the match.
            ann.events.expect(avatarOf("Bob"));
            bob.events.expect(avatarOf("Ann"));
            say(unplugged, "READY\nAVATAR\t1\t2\t3\t4\t5\t6\t7\t8\tCy\nSCORE\t40\t1\n");

            ann.events.expect(avatarOf("Cy"), "began", "Cy has 40", "Cy died with 40");
            bob.act(room -> room.sendScore(5, true));
            ann.events.expect("Bob has 5");
        }
    }

    /** A player of the test's own, which joins and reads only when told. */
    private Socket rawPlayer() throws IOException {
        Socket socket = new Socket();
        socket.setReceiveBufferSize(SMALL_BUFFER_BYTES);
        socket.connect(server.address());
        socket.setSoTimeout(30_000);
        say(socket, "JOIN\t1\n");
        return socket;
    }

    private static void showUp(Socket player, String name) throws IOException {
        readLineMatching(player, "CONNECTED");
        say(player, "READY\nAVATAR\t1\t2\t3\t4\t5\t6\t7\t8\t" + name + "\n");
    }

    private static void readLineMatching(Socket socket, String pattern) throws IOException {
        StringBuilder line = new StringBuilder();
        while (true) {
            int next = socket.getInputStream().read();
            assertTrue("closed before " + pattern, next >= 0);
            if (next != '\n') {
                line.append((char) next);
            } else if (line.toString().matches(pattern)) {
                return;
            } else {
                line.setLength(0);
            }
        }
    }

    @Test
    public void aFlooderIsDroppedAndASlowReaderStaysInTheMatch() throws Exception {
        openRoom(3);
        Seat ann = join("Ann");
        try (Socket slow = rawPlayer(); Socket flooder = rawPlayer()) {
            ann.openLobby();
            showUp(slow, "Slow");
            showUp(flooder, "Flood");
            assertEquals(Set.of(avatarOf("Slow"), avatarOf("Flood")),
                         Set.of(ann.events.next(), ann.events.next()));
            ann.events.expect("began");

            // Valid scores, as fast as the room takes them, while the slow player reads nothing.
            StringBuilder burst = new StringBuilder();
            for (int score = 1; score <= 100_000; score++) {
                burst.append("SCORE\t").append(score).append("\t1\n");
            }
            try {
                say(flooder, burst.toString());
            } catch (IOException dropped) {
                // As it should be.
            }
            for (String event = ann.events.next(); !event.startsWith("Flood died");
                 event = ann.events.next()) {
                assertTrue(event, event.startsWith("Flood has"));
            }

            say(slow, "PING\n");
            ann.act(room -> room.sendScore(999_999, true));
            readLineMatching(slow, "PEER_SCORE\t\\d+\t999999\t1");
            say(slow, "SCORE\t3\t1\n");
            ann.events.expect("Slow has 3");
        }
    }

    @Test
    public void aLaggingLinkSendsTheLatestScoreOfEachPlayer() throws Exception {
        try (ServerSocket listening = new ServerSocket(0, 1, InetAddress.getLoopbackAddress());
             Socket reader = new Socket()) {
            reader.setReceiveBufferSize(SMALL_BUFFER_BYTES);
            reader.connect(listening.getLocalSocketAddress());
            Socket accepted = listening.accept();
            accepted.setSendBufferSize(SMALL_BUFFER_BYTES);
            Link link = Link.toPlayer(accepted);
            Link.startThread("lagging link", () -> link.run(message -> {}));
            int last = 100_000;
            for (int score = 1; score <= last; score++) {
                for (int player = 1; player <= 3; player++) {
                    link.send(Message.of(Message.Kind.PEER_SCORE, player, score, 1));
                }
            }
            link.send(Message.of(Message.Kind.BEGIN));

            Map<String, Integer> latest = new HashMap<>();
            java.io.BufferedReader lines = new java.io.BufferedReader(
                new java.io.InputStreamReader(reader.getInputStream(), StandardCharsets.UTF_8));
            for (String line = lines.readLine(); !"BEGIN".equals(line); line = lines.readLine()) {
                assertTrue("closed", line != null);
                String[] fields = line.split("\t");
                int score = Integer.parseInt(fields[2]);
                assertTrue(line, score > latest.getOrDefault(fields[1], 0));
                latest.put(fields[1], score);
            }
            assertEquals(Map.of("1", last, "2", last, "3", last), latest);
            link.close();
        }
    }

    @Test
    public void aConnectionThatDoesNotJoinInTimeIsClosedWhateverItSends() throws Exception {
        openRoom(2);
        List<Socket> idlers = new ArrayList<>();
        try {
            for (int i = 0; i < 32; i++) {
                Socket idler = new Socket();
                idler.connect(server.address());
                idlers.add(idler);
            }
            // Nothing, pings, or a byte now and then that never ends a line; the last one joins
            // first, and then waits in that way for ever.
            String[] says = {"", "PING\n", "J"};
            say(idlers.get(idlers.size() - 1), "JOIN\t1\n");
            long start = System.nanoTime();
            while (System.nanoTime() - start < (Link.SILENCE_MILLIS + 2000) * 1_000_000L) {
                for (int i = 0; i < idlers.size(); i++) {
                    try {
                        say(idlers.get(i), i < idlers.size() - 1 ? says[i % says.length] : "J");
                    } catch (IOException closed) {
                        // As it should be.
                    }
                }
                Thread.sleep(500);
            }
            for (Socket idler : idlers) {
                idler.setSoTimeout(1000);
                try {
                    while (idler.getInputStream().read() >= 0) {
                        // Its pings
                    }
                } catch (java.net.SocketException reset) {
                    // Closed while it still had things to say.
                }
            }
        } finally {
            for (Socket idler : idlers) {
                idler.close();
            }
        }
        beginMatch(join("Ann"), join("Bob"));
    }

    @Test
    public void aStormOfJoinsNeverFillsAMatch() throws Exception {
        openRoom(2);
        Seat ann = join("Ann");
        ann.events.expect("waiting");
        List<Socket> ghosts = new ArrayList<>();
        try {
            for (int i = 0; i < 20; i++) {
                Socket ghost = fromElsewhere();
                say(ghost, "JOIN\t1\n");
                ghosts.add(ghost);
                if (i % 2 == 0) {
                    ghost.close();
                }
            }
            Seat bob = join("Bob");
            ann.events.expect("waited");
            ann.connections.acquire();
            ann.act(RoomClient::sendReady);
            ann.act(room -> room.sendAvatar(1, 2, 3, 4, 5, 6, 7, 8));
            bob.openLobby();
            ann.events.expect(avatarOf("Bob"), "began");
            bob.events.expect(avatarOf("Ann"), "began");
        } finally {
            for (Socket ghost : ghosts) {
                ghost.close();
            }
        }
    }

    /** Connects from another address of this machine, as a second computer would. */
    private Socket fromElsewhere() throws IOException {
        Socket socket = new Socket();
        socket.bind(new InetSocketAddress(InetAddress.getByName("127.0.0.2"), 0));
        socket.connect(server.address());
        return socket;
    }

    @Test
    public void idlersOfOneAddressNeitherFillTheRoomNorKeepOthersWaiting() throws Exception {
        openRoom(2);
        AtomicBoolean attacking = new AtomicBoolean(true);
        List<Thread> idlers = new ArrayList<>();
        for (int i = 0; i < 40; i++) {
            // Join, ping, and come back at once when closed.
            Thread idler = Link.daemonThread("idler", () -> {
                while (attacking.get()) {
                    try (Socket socket = fromElsewhere()) {
                        socket.setSoTimeout(500);
                        say(socket, "JOIN\t1\n");
                        while (attacking.get()) {
                            say(socket, "PING\n");
                            try {
                                if (socket.getInputStream().read() < 0) {
                                    break;
                                }
                            } catch (java.net.SocketTimeoutException quiet) {
                                // Nothing to read: ping again.
                            }
                        }
                    } catch (IOException closed) {
                        // Again, in a moment
                    }
                    try {
                        Thread.sleep(100);
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            });
            idler.start();
            idlers.add(idler);
        }
        try {
            Thread.sleep(1000);
            long start = System.nanoTime();
            beginMatch(join("Ann"), join("Bob"));
            long waited = System.nanoTime() - start;
            assertTrue("waited " + waited / 1e9 + " s", waited < 12e9);
        } finally {
            attacking.set(false);
            for (Thread idler : idlers) {
                idler.join();
            }
        }
    }

    @Test
    public void aPlayerWhoShowsUpButNeverPlaysIsDroppedOnceTheMatchBegins() throws Exception {
        openRoom(2);
        Seat ann = join("Ann");
        try (Socket idler = rawPlayer()) {
            ann.openLobby();
            showUp(idler, "Idle");
            ann.events.expect(avatarOf("Idle"), "began");
            Thread pinger = Link.daemonThread("pinger", () -> {
                try {
                    while (true) {
                        say(idler, "PING\n");
                        Thread.sleep(1000);
                    }
                } catch (IOException | InterruptedException ended) {
                    // The test is over.
                }
            });
            pinger.start();
            ann.act(room -> room.sendScore(0, true));
            long start = System.nanoTime();
            ann.events.expect("Idle died with 0");
            long waited = System.nanoTime() - start;
            assertTrue(waited > (RoomServer.PLAY_MILLIS - 1000) * 1e6);
        }
    }

    /** A room of the test's own, which says what the test tells it to. */
    private static Socket hostileRoom(ServerSocket listening, Seat player) throws Exception {
        Socket room = listening.accept();
        room.setSendBufferSize(SMALL_BUFFER_BYTES);
        readLineMatching(room, "JOIN\t1");
        say(room, "CONNECTED\n");
        player.events.expect("waiting", "waited");
        player.connections.acquire();
        return room;
    }

    @Test
    public void aHostileRoomNamesNoMoreOpponentsThanAMatchHolds() throws Exception {
        try (ServerSocket listening = new ServerSocket(0, 1, InetAddress.getLoopbackAddress())) {
            Seat ann = join("Ann", listening.getLocalPort());
            try (Socket room = hostileRoom(listening, ann)) {
                StringBuilder avatars = new StringBuilder();
                for (int id = 1; id <= 1000; id++) {
                    for (int again = 0; again < 2; again++) {
                        avatars.append("PEER_AVATAR\t").append(id)
                            .append("\t1\t2\t3\t4\t5\t6\t7\t8\tP").append(id).append('\n');
                    }
                }
                say(room, avatars + "PEER_SCORE\t1\t5\t1\nPEER_SCORE\t4\t5\t1\nBEGIN\n");
                ann.events.expect(avatarOf("P1"), avatarOf("P2"), avatarOf("P3"), "P1 has 5",
                                  "began");
            }
        }
    }

    @Test
    public void aRoomThatFloodsWaitsForTheGameInsteadOfPilingUp() throws Exception {
        try (ServerSocket listening = new ServerSocket(0, 1, InetAddress.getLoopbackAddress())) {
            Seat ann = join("Ann", listening.getLocalPort());
            try (Socket room = hostileRoom(listening, ann)) {
                say(room, "PEER_AVATAR\t1\t1\t2\t3\t4\t5\t6\t7\t8\tP1\n");
                ann.events.expect(avatarOf("P1"));

                Semaphore gameBusy = new Semaphore(0);
                ann.thread.post(gameBusy::acquireUninterruptibly);
                int last = 50_000;
                AtomicBoolean allSent = new AtomicBoolean();
                Thread flood = Link.daemonThread("flood", () -> {
                    StringBuilder scores = new StringBuilder();
                    for (int score = 1; score <= last; score++) {
                        scores.append("PEER_SCORE\t1\t").append(score).append("\t1\n");
                    }
                    try {
                        say(room, scores + "PEER_SCORE\t1\t" + last + "\t0\n");
                        allSent.set(true);
                    } catch (IOException closed) {
                        // The test fails below.
                    }
                });
                flood.start();
                Thread.sleep(2000);
                assertTrue("the room is held back while the game is busy", !allSent.get());

                gameBusy.release();
                flood.join();
                assertTrue(allSent.get());
                for (String event = ann.events.next(); !event.startsWith("P1 died");
                     event = ann.events.next()) {
                    assertTrue(event, event.startsWith("P1 has"));
                }
            }
        }
    }

    private static void say(Socket socket, String bytes) throws IOException {
        socket.getOutputStream().write(bytes.getBytes(StandardCharsets.ISO_8859_1));
    }

    @Test
    public void cancellingGivesUpTheSeatAndRepeatsUntilTheGameLeaves() throws Exception {
        openRoom(2);
        Seat ann = join("Ann");
        ann.events.expect("waiting");
        ann.thread.post(ann.cancelButton);
        ann.events.expect("waited");
        expectRepeatsUntil(ann.cancellations, ann, RoomClient::leave);

        beginMatch(join("Bob"), join("Cy"));
    }

    @Test
    public void connectedRepeatsUntilTheLobbyIsReady() throws Exception {
        openRoom(2);
        Seat ann = join("Ann");
        join("Bob");
        ann.events.expect("waiting", "waited");
        expectRepeatsUntil(ann.connections, ann, RoomClient::sendReady);
    }

    @Test
    public void aRoomThatCannotBeHadCancelsTheMatch() throws Exception {
        openRoom(2);
        Map<String, Seat> cases = Map.of(
            "NONE_GIVEN", new Seat(),
            "CANNOT_OPEN", new Seat("--host-room", Integer.toString(server.address().getPort())),
            "waiting UNREACHABLE", new Seat("--join-room", "127.0.0.1:" + freePort()));
        for (Map.Entry<String, Seat> each : cases.entrySet()) {
            Seat seat = each.getValue();
            seat.act(room -> room.sendScore(1, true));
            seat.act(RoomClient::join);
            seat.events.expect(each.getKey().split(" "));
            seat.cancellations.acquire();
        }
    }
}
