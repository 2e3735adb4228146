#include "game/frontend/FrontEndScene.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <algorithm>

namespace bench {

using namespace quorrin;
using enum FrontEndStates;

namespace {

// By the state's number. The three that start a round build no page.
// clang-format off
constexpr std::array<const char*, 19> pageNames{
    "title", "modes", "weapons", "weapons for a match", "store", "hair", "hats", "torsos", "shoes",
    "glasses", "faces", "coins", "settings", nullptr, nullptr, "credits", "statistics",
    "match types", "weapons for a battle royale"};
// clang-format on

/// To the end of the page's first frame, which also frees the page before it.
double millisecondsToBuild(GameHarness& game, FrontEndStates page) {
    FrontEndScene& menu = game.menu();
    menu.changeState(menu.currentState, page);
    menu.unschedule(&FrontEndScene::finishChangeScene);
    return milliseconds(threadClock, [&] {
        menu.finishChangeScene(0);
        game.step();
    });
}

std::vector<double> repeated(int times, const std::function<double()>& measure) {
    std::vector<double> samples(times);
    std::ranges::generate(samples, measure);
    return samples;
}

} // namespace

void measureMenu(Report& report) {
    report.heading("Menu");
    double slowestFrame = 0;
    int allocations = 0;
    for (std::size_t number = 0; number < pageNames.size(); ++number) {
        if (!pageNames[number])
            continue;
        const auto page = static_cast<FrontEndStates>(number);
        // Only the other editions have a page of match types.
        GameHarness game({.edition = page == MatchTypes ? ScriptedHost::Edition::Other
                                                        : ScriptedHost::Edition::Google});
        millisecondsToBuild(game, page); // Caches its files.
        report.row(std::string("building the page: ") + pageNames[number],
                   median(repeated(9, [&] { return millisecondsToBuild(game, page); })), "ms", 8);

        game.wait(2);
        allocations += allocationsIn([&] { game.step(600); });
        const auto timeFrame = [&] { return milliseconds(threadClock, [&] { game.step(); }); };
        slowestFrame = std::max(slowestFrame, median(repeated(3000, timeFrame)));
    }
    report.row("a frame of the dearest page, against the round's (medians)", 1000 * slowestFrame,
               "us", 1000 * roundFrameMilliseconds());
    report.row("allocations in 600 frames of each page at rest", allocations, "", 0);
}

} // namespace bench
