#include "tools/soak/SoakGame.h"

#include "game/bridge/inbound/HostEvents.h"
#include "tools/soak/Devices.h"
#include "tools/soak/EntryPoints.h"
#include "tools/soak/Inspector.h"
#include "tools/soak/Player.h"
#include "tools/soak/Sights.h"
#include "tools/soak/UnrulyHost.h"

#include <stdexcept>

namespace soak {

using namespace quorrin;

namespace {

constexpr int framesPerGame = static_cast<int>(hoursPerGame * 3600 * framesPerSecond);
/// Enough to sit out a lobby, a round, the slowest opponent and a row of prizes.
constexpr int secondsToGetHome = 240;
constexpr int mostStepsOfLateFrame = 5;

/// How a stretch of the game goes. The mishaps come about every so many seconds, or never.
struct Weather {
    const char* name;
    int longestSeconds;
    double thinkingSeconds;
    int mostKills;
    double fumbles;
    double strayCalls;
    double interruptions; ///< Going to the background, and the host changing its mood.
};

// clang-format off
//   name    longest  thinking  kills  fumbles  stray calls  interruptions
constexpr auto weathers = std::to_array<Weather>({
    {"calm",     100,      1.5,   120,       0,           0,             0},
    {"mild",      60,      1.0,   120,      20,           5,            60},
    {"hasty",     40,      0.3,    15,       4,          10,            30},
    {"clumsy",    15,      0.5,    30,     0.1,           0,            10},
    {"pestered",  30,      1.0,    30,      20,        0.15,            15},
    {"stormy",    10,      0.3,     5,     0.2,         0.1,             3},
});
/// For the densest waves, the high scores' prizes and a battle royale won
constexpr Weather marathon
    {"marathon", 700,      0.5,  3000,       0,           0,             0};
// clang-format on

/// Outings of random play in changing weather. From wherever one ends, an honest player has to get
/// back to the title.
class SoakGame {
public:
    explicit SoakGame(std::uint32_t seed) : dice(seed) {}

    void play() {
        if (dice.chance(0.12)) {
            host.changeMood();
            playStretch(marathon);
        }
        do {
            prepareOuting();
            do
                playStretch(dice.oneOf(weathers));
            while (dice.chance(0.6) && diary.frames < framesPerGame);
            goHome();
            inspector.checkSaveOnDisk();
        } while (diary.frames < framesPerGame);
        diary.close();
    }

private:
    void prepareOuting() {
        if (dice.chance(0.1))
            relaunch(dice.chance(0.5) ? drawNonsense(dice, diary) : SaveValues{});
        host.changeMood();
        // To the next gift, to the next day of the streak, or past it
        game.skipTime(std::chrono::minutes(dice.oneOf({0, 7, 21 * 60, 21 * 60, 21 * 60, 60 * 60})));
        // No menu leads to an online match. The first outing still has the profile's own weapon.
        if (dice.chance(diary.frames == 0 ? 0.4 : 0.1))
            host_events::beginMultiScene();
    }

    void playStretch(const Weather& weather) {
        diary.note(std::string("the weather turns ") + weather.name);
        player.thinkingSeconds = weather.thinkingSeconds;
        player.mostKills = weather.mostKills;
        const int longest = weather.longestSeconds * framesPerSecond;
        for (int frames = dice.between(longest / 3, longest); frames > 0; --frames) {
            causeMishaps(weather);
            player.explore();
            runFrame();
        }
    }

    void causeMishaps(const Weather& weather) {
        if (dice.every(weather.fumbles))
            player.fumble();
        if (dice.every(weather.strayCalls)) {
            for (int calls = dice.oneOf({1, 1, 1, 2, 4}); calls > 0; --calls)
                callStrayEntryPoint(dice, diary);
        }
        if (dice.every(weather.interruptions)) {
            diary.note("goes to the background");
            host.minimise();
        }
        if (dice.every(weather.interruptions))
            host.changeMood();
    }

    void goHome() {
        diary.note("the player heads for the title");
        player.thinkingSeconds = 1;
        for (int frames = 0; !player.isHome(); ++frames) {
            if (frames == secondsToGetHome * framesPerSecond)
                throw std::runtime_error("no way back to the title from: " + screen);
            player.goHome();
            runFrame();
        }
    }

    void runFrame() {
        host.act();
        const int steps = dice.every(1) ? dice.between(2, mostStepsOfLateFrame) : 1;
        game.runLateFrame(steps);
        if (game.engine().isFrameLoopRunning())
            diary.frames += steps;
        inspector.checkFrame();
        takeNotes();
        if (game.engine().hasEnded())
            relaunch({});
    }

    void takeNotes() {
        std::string now = describeScreen(game);
        if (now == screen)
            return;
        screen = std::move(now);
        diary.note("on screen: " + screen);
        recordSights(stage);

        // The harness keeps these for tests to read.
        game.host.forgetCalls();
        game.sounds().clear();
        game.log().takeDebugLines();
    }

    void relaunch(const SaveValues& edits) {
        diary.note("the game is launched again");
        game.stop();
        host.forgetErrands();
        callStrayEntryPoint(dice, diary);
        inspector.expectEdits(edits);
        game.restart(edits);
    }

    Dice dice;
    Diary diary;
    const GameOptions device = drawDevice(dice, diary);
    GameHarness game{device};
    const Stage stage{game, dice, diary};
    UnrulyHost host{stage};
    Player player{stage};
    Inspector inspector{stage, device.save};
    std::string screen;
};

} // namespace

void playGame(std::uint32_t seed) {
    SoakGame(seed).play();
}

} // namespace soak
