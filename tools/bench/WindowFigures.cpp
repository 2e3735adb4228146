#include "game/gameplay/GameScene.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/WatchedJava.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace bench {

using namespace quorrin;

namespace {

std::vector<std::string> emptyWindow() {
    return {"-jar", QUORRIN_BUILD "/empty_window.jar", QUORRIN_BUILD "/libempty_window.so"};
}

/// As `scripts/play` starts it.
std::vector<std::string> gameOn(const support::TemporaryFolder& data) {
    constexpr auto archive = "-XX:SharedArchiveFile=" QUORRIN_BUILD "/quorrin2.jsa";
    constexpr auto jar = QUORRIN_BUILD "/quorrin2.jar";
    return {archive, "-jar", jar, "--lang", "en", "--data-dir", data.path()};
}

double millisecondsToFirstFrame(const std::vector<std::string>& arguments,
                                WatchedJava::Launch launch = WatchedJava::Launch::Bare) {
    std::optional<WatchedJava> process;
    return milliseconds(wallClock, [&] { process.emplace(arguments, launch); });
}

/// The two take turns, so that both meet the same machine.
void measureStartUp(Report& report) {
    const support::TemporaryFolder data;
    std::vector<double> floor;
    std::vector<double> game;
    for (int turn = 0; turn < 9; ++turn) {
        floor.push_back(millisecondsToFirstFrame(emptyWindow()));
        game.push_back(millisecondsToFirstFrame(gameOn(data), WatchedJava::Launch::AsTheGame));
    }
    report.row("a bare Java VM to an empty window's first frame, median", median(floor), "ms");
    report.row("the host to the title's first frame, median", median(game), "ms");
    report.row("their ratio", median(game) / median(floor), "times", 1.3);
}

/// What a player did in the headless game, to be done again in the real one.
struct Visit {
    std::vector<SDL_Event> inputs; ///< One for each frame, mostly of no type.
    std::vector<std::string> screens;
    /// Ranges of frames, first and end, in which a page stands still.
    std::vector<std::pair<std::size_t, std::size_t>> resting;
};

/// The title's first two seconds, which open the visit.
constexpr std::size_t titleFrames = 120;

/// Lies over a scene, and notes its input as the window would have reported it.
class Recorder : public engine::Node {
public:
    explicit Recorder(std::vector<SDL_Event>& frames) : inputs(frames) {
        addTouchListener([this](engine::Vec2 place) {
            const float height = engine::Engine::get().visibleSize().height;
            pending.type = SDL_MOUSEBUTTONDOWN;
            pending.button.button = SDL_BUTTON_LEFT;
            pending.button.x = static_cast<int>(place.x);
            pending.button.y = static_cast<int>(height - place.y);
            return false;
        });
        addKeyListener([this](engine::Key) {
            pending.type = SDL_KEYUP;
            pending.key.keysym.sym = SDLK_ESCAPE;
        });
    }

private:
    void draw(engine::DrawList&, const engine::Affine&) override {
        inputs.push_back(std::exchange(pending, {}));
    }

    std::vector<SDL_Event>& inputs;
    SDL_Event pending{};
};

/// Every page, then the tutorial. Nobody plays the waves after it, as their enemies are random.
Visit recordVisit() {
    Visit visit;
    GameHarness game;
    const auto record = [&] {
        game.engine().runningScene()->addChild(engine::create<Recorder>(visit.inputs), INT_MAX);
    };
    // Half a second after a page has come, it has settled; it then rests for half a second.
    const auto rest = [&] {
        const std::size_t arrived = visit.inputs.size();
        game.wait(1);
        visit.resting.emplace_back(arrived + 30, visit.inputs.size());
    };
    record();
    game.wait(2);
    game.openPage(FrontEndStates::Mode);
    game.tapButton(FrontEndStates::MatchTypes);
    game.waitForMenuChange();
    rest();
    game.goBack();
    for (const FrontEndStates page : walkablePages) {
        game.openPage(page);
        rest();
    }
    game.playWithWeapon();

    record();
    game.wait(1);
    game.tapPanel(middleLeftPanel);
    game.wait(1.5);
    game.tapPanel(middleLeftPanel);
    game.tapPanel(middleRightPanel);
    game.loseRound();
    game.waitForResults();
    visit.screens = game.host.calls("setScreenName");
    return visit;
}

void measureVisit(Report& report) {
    const Visit visit = recordVisit();
    WatchedJava floor(emptyWindow());
    for (int frame = 0; frame < 60; ++frame)
        floor.showFrame();

    const support::TemporaryFolder data;
    WatchedJava game(gameOn(data), WatchedJava::Launch::AsTheGame);
    // From one frame's showing to the next's, as the game saw them: the benchmark's own delays in
    // learning of them, or in answering, are none of the player's. Each frame's input is there
    // before the frame ahead of it has been shown.
    std::vector<double> frameTimes;
    const double processorTime = milliseconds(game.processorClock(), [&] {
        game.giveAhead(visit.inputs.front());
        for (std::size_t frame = 0; frame < visit.inputs.size(); ++frame) {
            if (frame + 1 < visit.inputs.size())
                game.giveAhead(visit.inputs[frame + 1]);
            const double previous = game.lastShown();
            game.awaitFrame();
            frameTimes.push_back(game.lastShown() - previous);
        }
    });
    const std::string analytics = data.read("analytics.log");
    for (const std::string& screen : visit.screens)
        require(analytics.find(screen) != std::string::npos, "the window to show " + screen);
    require(analytics.find("PostGame") != std::string::npos, "the window's round to end");

    report.row("peak memory of the empty window", floor.peakMebibytes(), "MiB");
    report.row("the game's peak above it, after every page and a round",
               game.peakMebibytes() - floor.peakMebibytes(), "MiB", 60);
    report.row("frame rate on the way, median", 1000 / median(frameTimes), "Hz");
    report.row("the longest frame in the title's first two seconds",
               *std::max_element(frameTimes.begin(), frameTimes.begin() + titleFrames), "ms", 17);
    double longestAtRest = 0;
    for (const auto& [first, end] : visit.resting)
        longestAtRest = std::max(
            longestAtRest, *std::max_element(frameTimes.begin() + first, frameTimes.begin() + end));
    report.row("the longest frame of a page at rest", longestAtRest, "ms", 17);
    report.row("the longest frame of the whole way, scene changes included",
               std::ranges::max(frameTimes), "ms", 33);
    report.row("processor time of a frame, all threads, with rasterising",
               processorTime / static_cast<double>(frameTimes.size()), "ms");
}

} // namespace

void measureWindow(Report& report) {
    report.heading("The real game, in a window under software OpenGL");
    measureStartUp(report);
    measureVisit(report);
}

} // namespace bench
