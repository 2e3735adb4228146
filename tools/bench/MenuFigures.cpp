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

/// Only the other editions have a page of match types.
GameOptions optionsFor(FrontEndStates page) {
    using enum ScriptedHost::Edition;
    return {.edition = page == MatchTypes ? Other : Google};
}

double frameMilliseconds(FrontEndStates page) {
    GameHarness game(optionsFor(page));
    game.jumpToState(page);
    game.wait(2);
    return median(repeated(3000, [&] { return milliseconds(threadClock, [&] { game.step(); }); }));
}

/// The page and the round take turns, because the machine's speed drifts by more than they differ.
void compareFrames(Report& report, FrontEndStates dearestPage) {
    std::vector<double> menu;
    std::vector<double> round;
    for (int turn = 0; turn < 7; ++turn) {
        menu.push_back(frameMilliseconds(dearestPage));
        round.push_back(roundFrameMilliseconds());
    }
    report.row("a frame of the dearest page, against the round's (medians)", 1000 * median(menu),
               "us", 1000 * median(round));
}

/// Returns the allocations of the page at rest.
int measurePage(Report& report, FrontEndStates page, const std::string& name) {
    GameHarness game(optionsFor(page));
    millisecondsToBuild(game, page); // Caches its files.
    report.row("building the page: " + name,
               median(repeated(9, [&] { return millisecondsToBuild(game, page); })), "ms", 8);
    game.wait(2);
    return allocationsIn([&] { game.step(600); });
}

} // namespace

void measureMenu(Report& report) {
    report.heading("Menu");
    std::pair<double, FrontEndStates> dearest{};
    int allocations = 0;
    for (std::size_t number = 0; number < pageNames.size(); ++number) {
        if (!pageNames[number])
            continue;
        const auto page = static_cast<FrontEndStates>(number);
        allocations += measurePage(report, page, pageNames[number]);
        dearest = std::max(dearest, {frameMilliseconds(page), page});
    }
    compareFrames(report, dearest.second);
    report.row("allocations in 600 frames of each page at rest", allocations, "", 0);
}

} // namespace bench
