/*
 * Runs games in forked child processes and collects their results. A child sends its output and
 * errors to files in its own folder; the parent waits for a child to end, reads those files into
 * an Outcome, passes it to the Report and fills the free place.
 */
#include "tools/soak/Run.h"

#include "tests/support/engine/TemporaryFolder.h"
#include "tools/soak/SoakGame.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>

namespace soak {
namespace {

constexpr int failuresWorthReading = 5;
/// Many times what a game takes. Processor time, so that a busy machine fails no game.
constexpr rlim_t hangSeconds = 180;

/// A game's output, its errors and its data all go into `folder`, which outlasts a crash.
class GameProcess {
public:
    explicit GameProcess(std::uint32_t gameSeed) : seed(gameSeed) {}

    pid_t start() const {
        // Output still buffered at the fork would be copied into the child and could be written
        // twice.
        std::fflush(nullptr);
        const pid_t process = fork();
        if (process < 0)
            throw std::system_error(errno, std::generic_category(), "cannot start a game");
        // std::exit does not unwind the stack, so the destructor of `folder` is left to the
        // parent, which has yet to read it.
        if (process == 0)
            std::exit(play()); // The leak check runs at the exit.
        return process;
    }

    Outcome outcome(int status) const {
        return {seed, status, folder.read("diary"), folder.read("errors")};
    }

private:
    int play() const {
        // At the soft limit the child gets SIGXCPU, which the report shows as a hang. The hard
        // limit kills it a second later if it is still running.
        const rlimit patience{hangSeconds, hangSeconds + 1};
        setrlimit(RLIMIT_CPU, &patience);
        setenv("TMPDIR", folder.path().c_str(), 1);
        if (!std::freopen((folder / "diary").c_str(), "w", stdout) ||
            !std::freopen((folder / "errors").c_str(), "w", stderr))
            return EXIT_FAILURE;

        try {
            playGame(seed);
            return EXIT_SUCCESS;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "FAULT: %s\n", error.what());
            return EXIT_FAILURE;
        }
    }

    std::uint32_t seed;
    support::TemporaryFolder folder;
};

} // namespace

Report runGames(std::uint32_t firstSeed, int count) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::map<pid_t, std::unique_ptr<GameProcess>> running;
    Report report;

    for (int started = 0;;) {
        // Reaching the failure limit stops new games, but those under way are still waited for and
        // reported. With 8 cores the total can thus come to 12.
        while (started < count && running.size() < cores &&
               report.failures() < failuresWorthReading) {
            auto game = std::make_unique<GameProcess>(firstSeed + started++);
            const pid_t process = game->start();
            running.emplace(process, std::move(game));
        }
        if (running.empty())
            return report;

        int status = 0;
        // The extracted entry lives until the report has been made, so the folder is still there
        // when its files are read.
        if (const auto ended = running.extract(wait(&status)))
            report.add(ended.mapped()->outcome(status));
    }
}

} // namespace soak
