// Plays a series of seeded games with a random player and an unruly host, and fails on any fault.

#include "tools/soak/Run.h"
#include "tools/soak/SoakGame.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <span>

namespace soak {
namespace {

constexpr auto usage = "Usage: scripts/soak [--hours H] [--seed S]\n";
constexpr double mostHours = 1e6;

struct Request {
    double hours = 1;
    std::uint32_t seed = std::random_device{}();
};

// Takes the text only when all of it is a number in range: "12x" stops early and fails, as do an
// empty text and, for the seed, "-1".
template <class Number>
bool read(std::string_view text, Number& number) {
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && stop == text.end();
}

std::optional<Request> readRequest(std::span<char*> arguments) {
    Request request;
    // Takes options in pairs. A repeated option overwrites the earlier one, and a single argument
    // left over makes the check below fail.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view option = arguments[0];
        const bool understood = (option == "--hours" && read(arguments[1], request.hours)) ||
                                (option == "--seed" && read(arguments[1], request.seed));
        if (!understood)
            return std::nullopt;
    }
    // A "nan" fails the first comparison and "inf" the second. The upper limit also keeps the
    // count of games within an `int`: 1e6 / 0.1 is ten million.
    const bool valid = arguments.empty() && request.hours > 0 && request.hours <= mostHours;
    return valid ? std::optional(request) : std::nullopt;
}

int run(const Request& request) {
    // Keeps a quotient that lands a hair above a whole number from adding a game. One hour gives
    // 9.99999999, so 10 games; a quarter of an hour gives just under 2.5, so 3.
    constexpr double rounding = 1 - 1e-9;
    const int games = static_cast<int>(std::ceil(rounding * request.hours / hoursPerGame));
    std::printf("Playing %d games from seed %u\n", games, request.seed);

    const auto start = std::chrono::steady_clock::now();
    const Report report = runGames(request.seed, games);
    report.print(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report.failures() == 0 ? 0 : 1;
}

} // namespace
} // namespace soak

int main(int count, char** values) {
    // The first value is the program's name. Bad arguments exit with 2, apart from the 1 that
    // stands for failed games.
    if (const auto request = soak::readRequest(std::span(values, count).subspan(1)))
        return soak::run(*request);
    std::fputs(soak::usage, stderr);
    return 2;
}
