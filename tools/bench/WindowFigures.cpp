#include "game/gameplay/GameScene.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/WatchedJava.h"

#include <climits>
#include <utility>

namespace bench {

using namespace quorrin;

namespace {

std::vector<std::string> emptyWindow() {
    return {"-jar", QUORRIN_BUILD "/empty_window.jar", QUORRIN_BUILD "/libempty_window.so"};
}

std::vector<std::string> gameOn(const support::TemporaryFolder& data) {
    constexpr auto jar = QUORRIN_BUILD "/quorrin2.jar";
    return {"-jar", jar, "--lang", "en", "--data-dir", data.path()};
}

double millisecondsToFirstFrame(const std::vector<std::string>& arguments) {
    std::optional<WatchedJava> process;
    return milliseconds(wallClock, [&] { process.emplace(arguments); });
}

/// The two take turns, so that both meet the same machine.
void measureStartUp(Report& report) {
    const support::TemporaryFolder data;
    std::vector<double> floor;
    std::vector<double> game;
    for (int turn = 0; turn < 9; ++turn) {
        floor.push_back(millisecondsToFirstFrame(emptyWindow()));
        game.push_back(millisecondsToFirstFrame(gameOn(data)));
    }
    report.row("a bare Java VM to an empty window's first frame, median", median(floor), "ms");
    report.row("the host to the title's first frame, median", median(game), "ms");
    report.row("their ratio", median(game) / median(floor), "times", 2);
}

/// What a player did in the headless game, to be done again in the real one.
struct Visit {
    std::vector<SDL_Event> inputs; ///< One for each frame, mostly of no type.
    std::vector<std::string> screens;
};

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
    record();
    game.openPage(FrontEndStates::Mode);
    game.tapButton(FrontEndStates::MatchTypes);
    game.waitForMenuChange();
    game.goBack();
    for (const FrontEndStates page : walkablePages)
        game.openPage(page);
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
    WatchedJava game(gameOn(data));
    std::vector<double> frameTimes;
    const double processorTime = milliseconds(game.processorClock(), [&] {
        for (const SDL_Event& input : visit.inputs)
            frameTimes.push_back(milliseconds(wallClock, [&] { game.showFrame(input); }));
    });
    const std::string analytics = data.read("analytics.log");
    for (const std::string& screen : visit.screens)
        require(analytics.find(screen) != std::string::npos, "the window to show " + screen);
    require(analytics.find("PostGame") != std::string::npos, "the window's round to end");

    report.row("peak memory of the empty window", floor.peakMebibytes(), "MiB");
    report.row("the game's peak above it, after every page and a round",
               game.peakMebibytes() - floor.peakMebibytes(), "MiB", 100);
    report.row("frame rate on the way, median", 1000 / median(frameTimes), "Hz");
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
