/*
 * Runs another program with its output and errors going to a file in a temporary folder, and
 * collects its exit status. `running` holds the process id until the end has been collected and 0
 * afterwards, so that kill cannot hit a process that has since been given the same id.
 */
#include "tests/support/engine/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> words, int standardInput) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    // The list must end with a null pointer. Its other entries point into `words`, which lives
    // until the constructor returns.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    if (standardInput != STDIN_FILENO)
        posix_spawn_file_actions_adddup2(&redirections, standardInput, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, (folder / "output").c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // The child performs these actions in the order added, so standard error is copied only after
    // standard output leads to the file.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawnp(&running, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // posix_spawnp returns its error and does not report it through errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), words[0]);
}

int ChildProcess::exitStatus() {
    int status = 0;
    waitpid(std::exchange(running, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> ChildProcess::exitStatusWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // The result is 0 as long as the child runs. On a timeout `running` is kept, so the caller can
    // wait again or kill it.
    while (waitpid(running, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    running = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
    // An id of 0 would signal the whole process group of the caller. Waiting after the signal
    // keeps the dead child from staying on as a zombie.
    if (running > 0 && ::kill(running, SIGKILL) == 0)
        exitStatus();
}

} // namespace support
