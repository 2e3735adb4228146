// Writes a picture of every screen of the game, at several sizes and in Japanese.

#include "tools/tour/Tour.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

namespace tour {
namespace {

constexpr auto usage = "Usage: scripts/tour DIR [--view NAME]... [--stop PREFIX]...\n"
                       "       scripts/tour --list\n";

// The name serves both for choosing the view and as the folder that its pictures go into.
struct View {
    std::string name;
    engine::Size frame;
    std::string language;
};

struct Request {
    std::string folder;
    std::vector<std::string> views; ///< All of them when empty; likewise the stops.
    std::vector<std::string> stops;
};

std::vector<View> allViews() {
    return {
        {"1280x720", {1280, 720}, "en"},   {"1920x1080", {1920, 1080}, "en"},
        {"1024x768", {1024, 768}, "en"},   {"2048x1536", {2048, 1536}, "en"},
        {"2340x1080", {2340, 1080}, "en"}, {"480x320", {480, 320}, "en"},
        {"1280x800", {1280, 800}, "en"},   {"japanese", {1280, 720}, "ja"},
    };
}

Stops allStops() {
    Stops stops;
    addMenuStops(stops);
    addPopupStops(stops);
    addRoundStops(stops);
    addMatchStops(stops);
    return stops;
}

// An option without its value falls through to the folder test and is refused there for its dash.
// A second folder is refused as well, because the first one is already set. So "out --stop menu"
// is accepted, while "out --stop" is not.
std::optional<Request> readRequest(std::span<char*> arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--view" && hasValue)
            request.views.emplace_back(arguments[++i]);
        else if (argument == "--stop" && hasValue)
            request.stops.emplace_back(arguments[++i]);
        else if (request.folder.empty() && !argument.starts_with('-'))
            request.folder = argument;
        else
            return std::nullopt;
    }
    return request.folder.empty() ? std::nullopt : std::optional(request);
}

// Views are matched by prefix too: "1280" chooses both 1280x720 and 1280x800.
bool isChosen(const std::string& name, const std::vector<std::string>& prefixes) {
    return prefixes.empty() || std::ranges::any_of(prefixes, [&](const std::string& prefix) {
               return name.starts_with(prefix);
           });
}

/// False when the stop could not be played to its end, or the game complained on the way.
bool visit(const Stop& stop, const View& view, const std::string& folder) {
    std::vector<std::string> problems;
    try {
        std::filesystem::create_directories(folder);
        // Every visit launches its own game, so a stop cannot see what another one left behind.
        // The folder is made first, as the pictures are written while the stop plays.
        quorrin::GameHarness game(
            {.frame = view.frame, .language = view.language, .pictures = true});
        stop.play({game, folder});
        // Passed over when the stop throws, and the list then holds the exception's message alone.
        problems = game.takeProblems();
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s at %s: %s\n", stop.name.c_str(), view.name.c_str(),
                     problem.c_str());
    return problems.empty();
}

int run(const Request& request) {
    int visits = 0;
    int failures = 0;
    // With no filters this makes 8 views times 22 stops, or 176 visits. A failed visit is counted
    // and the tour goes on.
    for (const View& view : allViews()) {
        for (const Stop& stop : allStops()) {
            if (!isChosen(view.name, request.views) || !isChosen(stop.name, request.stops))
                continue;
            ++visits;
            if (!visit(stop, view, request.folder + '/' + view.name))
                ++failures;
        }
    }
    std::printf("%d stops visited, %d with problems\n", visits, failures);
    // Zero visits count as a failure, so a mistyped view or stop does not pass for a good run.
    return visits > 0 && failures == 0 ? 0 : 1;
}

// Prints each name behind its option, ready to be passed back as arguments.
void list() {
    for (const View& view : allViews())
        std::printf("--view %s\n", view.name.c_str());
    for (const Stop& stop : allStops())
        std::printf("--stop %s\n", stop.name.c_str());
}

} // namespace

// With the folder "out" and the Japanese view, "menu-title" becomes "out/japanese/menu-title.png".
void Visit::shoot(std::string_view name) const {
    game.screenshot(folder + '/' + std::string(name) + ".png");
}

} // namespace tour

int main(int count, char** values) {
    const auto arguments = std::span(values, count).subspan(1);
    // `--list` works only by itself. Beside other arguments it reaches `readRequest`, which
    // refuses it as an unknown option.
    if (arguments.size() == 1 && std::string_view(arguments[0]) == "--list") {
        tour::list();
        return 0;
    }
    if (const auto request = tour::readRequest(arguments))
        return tour::run(*request);
    std::fputs(tour::usage, stderr);
    return 2;
}
