/*
 * Plays 500 rounds in one headless game, each followed by a visit to a menu page, and reads the
 * process's memory after the 50th and after the 500th. The same harness lives through both
 * readings, so memory that the rounds leave behind shows as growth. Both growths, of the resident
 * memory and of the heap, have a limit of 2%.
 */
#include "game/frontend/FrontEndScene.h"
#include "game/gameplay/GameScene.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <malloc.h>
#include <unistd.h>

namespace bench {

using namespace quorrin;

namespace {

/// Takes the weapons and the pages in turn, so that the first 50 visits have loaded them all.
void playRoundAndVisitMenu(GameHarness& game, std::size_t number) {
    game.startRound(weapons()[number % weapons().size()].id);
    game.playUntil([&] { return game.round().kills >= 5; });
    game.loseRound();
    game.waitForResults();

    game.app().frontEndStartState = walkablePages.at(number % walkablePages.size());
    game.engine().replaceScene(FrontEndScene::createScene());
    game.wait(1);

    // The harness's records are not the game's memory.
    game.host.forgetCalls();
    game.sounds().clear();
    game.sounds().played.clear();
    game.log().takeDebugLines();
}

// Constructing one takes both readings, through the members' initialisers.
struct Memory {
    double resident = memoryOf(getpid(), "VmRSS");
    double allocated =
        static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / bytesPerMebibyte;
};

// A rise from 200 to 203 gives 1.5, and a fall gives a negative figure.
double percentAbove(double later, double earlier) {
    return 100 * (later / earlier - 1);
}

} // namespace

void measureLongPlay(Report& report) {
    report.heading("Long play, headless");
    GameHarness game;
    // The count lives in the closure: the first call plays rounds 0 to 49, the second goes on with
    // 50 to 499.
    auto memoryAfter = [&, played = std::size_t{0}](std::size_t rounds) mutable {
        for (; played < rounds; ++played)
            playRoundAndVisitMenu(game, played);
        return Memory();
    };
    const Memory early = memoryAfter(50);
    const Memory late = memoryAfter(500);
    report.row("resident memory after 50 rounds and menu visits", early.resident, "MiB");
    report.row("its growth until the 500th", percentAbove(late.resident, early.resident), "%", 2);
    report.row("the same for the heap in use", percentAbove(late.allocated, early.allocated), "%",
               2);
}

} // namespace bench
