// The game as a player starts it: real processes of the Java host, in real time.

#include "engine/store/KeyValueStore.h"
#include "tests/support/engine/ChildProcess.h"

#include <gmock/gmock.h>

#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Optional;
using testing::StartsWith;

bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 100s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

std::string freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return std::to_string(ntohs(address.sin_port));
}

/// The game's command, for the data in `folder`, with those variables set in its environment.
std::vector<std::string> gameCommand(const std::string& folder,
                                     const std::vector<std::string>& variables,
                                     std::vector<std::string> options) {
    std::vector<std::string> words{"env"};
    words.insert(words.end(), variables.begin(), variables.end());
    words.insert(words.end(),
                 {QUORRIN_JAVA, "-Xss8m", "-Djava.awt.headless=true", "-jar", QUORRIN_JAR, "--lang",
                  "en", "--size", "480x270", "--data-dir", folder});
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

/// One copy of the game, without a display and with nobody at the controls.
class Copy {
public:
    explicit Copy(std::vector<std::string> options) : process(command(std::move(options))) {}

    void kill() { process.kill(); }
    int exitStatus() { return process.exitStatus(); }
    std::string output() const { return process.output(); }

    testing::AssertionResult says(const std::string& text) const {
        return outcome(eventually([&] { return output().find(text) != std::string::npos; }));
    }

    /// With nobody shooting, all tie, and a tie counts as a win.
    testing::AssertionResult recordsAWin() const {
        return outcome(eventually([&] {
            // The save is locked while the game runs, so this reads a copy.
            const support::TemporaryFolder copy;
            for (const char* file : {"save.db", "save.db-wal"})
                copy.write(file, folder.read(file));
            return engine::KeyValueStore(copy.path()).getInt("l8") == 1;
        }));
    }

private:
    std::vector<std::string> command(std::vector<std::string> options) const {
        return gameCommand(folder.path(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"},
                           std::move(options));
    }

    testing::AssertionResult outcome(bool succeeded) const {
        return testing::AssertionResult(succeeded) << "Its output:\n" << output();
    }

    support::TemporaryFolder folder;
    support::ChildProcess process;
};

TEST(Processes, ABadOptionGetsOneLineAndStatusTwo) {
    Copy game({"--edition", "gold"});
    EXPECT_EQ(game.exitStatus(), 2);
    EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1);
}

/// An X server of its own, for what the game does only on an X display.
class XDisplay {
public:
    /// As in DISPLAY; empty when the server has not started.
    std::string name() const {
        std::string number;
        eventually([&] {
            // The server writes the number that it chose on a line of its own.
            std::istringstream lines(server.output());
            for (std::string line; std::getline(lines, line) && !lines.eof();)
                if (!line.empty() &&
                    std::ranges::all_of(line, [](unsigned char c) { return std::isdigit(c) != 0; }))
                    number = line;
            return !number.empty();
        });
        return number.empty() ? "" : ':' + number;
    }

private:
    support::ChildProcess server{
        {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"}};
};

TEST(Processes, AStartThatFailsEndsPromptlyWhateverTheDriversLoadingIsDoing) {
    // On an X display, the graphics driver loads on a thread of its own from the host's start on.
    // A save that is a folder fails the start soon after; the game then says so in its window, and
    // is ended at once, while that thread may still be in the driver: that must neither hang nor
    // crash it.
    const XDisplay display;
    const std::string name = display.name();
    ASSERT_FALSE(name.empty());
    constexpr int rounds = 16;
    constexpr int copiesAtOnce = 4;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        std::array<support::TemporaryFolder, copiesAtOnce> folders;
        std::vector<std::unique_ptr<support::ChildProcess>> copies;
        for (const support::TemporaryFolder& folder : folders) {
            std::filesystem::create_directory(folder / "save.db");
            copies.push_back(std::make_unique<support::ChildProcess>(
                gameCommand(folder.path(),
                            {"-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + name,
                             "SDL_AUDIODRIVER=dummy"},
                            {})));
        }
        for (const auto& copy : copies) {
            ASSERT_TRUE(eventually([&] { return !copy->output().empty(); }));
            EXPECT_THAT(copy->output(), StartsWith("Quorrin2: cannot open the save"));
            ::kill(copy->id(), SIGTERM);
        }
        for (const auto& copy : copies)
            EXPECT_THAT(copy->exitStatusWithin(10s), Optional(AnyOf(EXIT_FAILURE, 128 + SIGTERM)))
                << "Its output:\n"
                << copy->output();
    }
}

/// Two copies that have met in the lobby.
class TwoProcesses : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ann.says("Waiting for the other players"));
        bob.emplace(std::vector<std::string>{"--name", "Bob", "--join-room", "localhost:" + port});
        ASSERT_TRUE(ann.says("adding player Bob"));
        ASSERT_TRUE(bob->says("adding player Ann"));
    }

    /// The countdown takes ten seconds, and a player who never shoots lasts two more.
    static void waitForTheRound() { std::this_thread::sleep_for(11s); }

    const std::string port = freePort();
    Copy ann{{"--name", "Ann", "--host-room", port}};
    std::optional<Copy> bob;
};

TEST_F(TwoProcesses, PlayAMatchToItsResult) {
    EXPECT_TRUE(ann.recordsAWin());
    EXPECT_TRUE(bob->recordsAWin());
}

TEST_F(TwoProcesses, TheHostGetsAResultWhenTheGuestIsKilled) {
    waitForTheRound();
    bob->kill();
    EXPECT_TRUE(ann.recordsAWin());
}

TEST_F(TwoProcesses, TheGuestGetsAResultWhenTheHostIsKilled) {
    waitForTheRound();
    ann.kill();
    EXPECT_TRUE(bob->recordsAWin());
}

} // namespace
