/*
 * Runs a Java VM under `env` with a preloaded probe, and keeps step with it over a socket pair.
 * For each frame shown a `timespec` comes in, and each `SDL_Event` sent out answers one frame.
 * Both travel as raw structures, so the two ends must agree on their layout. The constructor has
 * already taken the first frame's time when it returns.
 */
#include "tools/bench/WatchedJava.h"

#include "tests/support/GameHarness.h"
#include "tools/bench/Measuring.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace bench {
namespace {

constexpr auto shaderCacheSwitch = "MESA_SHADER_CACHE_DISABLE";

/// Read before `main`, as the headless pictures of the other groups turn the shader cache off for
/// this process, and a player's game would have it.
const std::optional<std::string> playersShaderCacheSwitch = [] {
    // Null means unset, which is kept apart from a variable that is set but empty.
    const char* value = std::getenv(shaderCacheSwitch);
    return value ? std::optional<std::string>(value) : std::nullopt;
}();

std::string shaderCacheAsThePlayerHasIt() {
    if (playersShaderCacheSwitch)
        return std::string(shaderCacheSwitch) + "=" + *playersShaderCacheSwitch;
    return std::string("--unset=") + shaderCacheSwitch;
}

} // namespace

WatchedJava::WatchedJava(const std::vector<std::string>& arguments, Launch launch) {
    constexpr auto probe = "LD_PRELOAD=" QUORRIN_BUILD "/libframe_probe.so";
    constexpr auto javaOptions = "@" QUORRIN_SOURCE "/host/java.options";
    // `env` accepts options only ahead of the assignments, so the shader cache's word, which may
    // be `--unset=`, has to come first.
    std::vector<std::string> words{"env", shaderCacheAsThePlayerHasIt(), probe,
                                   "SDL_AUDIODRIVER=dummy"};
    if (launch == Launch::AsTheGame)
        words.emplace_back(QUORRIN_SOURCE "/host/environment");
    words.insert(words.end(), {QUORRIN_JAVA, javaOptions});
    words.insert(words.end(), arguments.begin(), arguments.end());

    std::array<int, 2> ends{};
    quorrin::require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0,
                     "a socket");
    line = ends[0];
    process.emplace(words, ends[1]);
    // With this copy open, `recv` would not see the stream end when the process dies, and
    // `awaitFrame` would wait for ever.
    close(ends[1]);
    awaitFrame();
}

WatchedJava::~WatchedJava() {
    // Runs before `process` is destroyed, so a process that waits for an answer meets the end of
    // the stream first.
    close(line);
}

void WatchedJava::showFrame(const SDL_Event& input) {
    giveAhead(input);
    awaitFrame();
}

void WatchedJava::giveAhead(const SDL_Event& input) {
    // Without the flag, writing to a process that has gone would raise SIGPIPE and end the
    // benchmark.
    send(line, &input, sizeof input, MSG_NOSIGNAL);
}

void WatchedJava::awaitFrame() {
    timespec shown{};
    // A stream may deliver a structure in pieces; the flag waits for all of it. Less than that
    // means an error or the stream's end, and the process's output is then the explanation.
    if (recv(line, &shown, sizeof shown, MSG_WAITALL) != sizeof shown)
        quorrin::require(false, "a frame, not " + process->output());
    shownAt = static_cast<double>(shown.tv_sec) * 1e3 + static_cast<double>(shown.tv_nsec) / 1e6;
}

double WatchedJava::peakMebibytes() const {
    return memoryOf(process->id(), "VmHWM");
}

clockid_t WatchedJava::processorClock() const {
    clockid_t clock{};
    clock_getcpuclockid(process->id(), &clock);
    return clock;
}

} // namespace bench
