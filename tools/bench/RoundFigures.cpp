#include "engine/desktop/SdlSoundDevice.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/PlayerCharacter.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <algorithm>
#include <cmath>

namespace bench {

using namespace quorrin;

namespace {

constexpr int killsOfDensestWave = 200;
/// Two minutes. Paint stays for 25 seconds, so most of them are played on a screen full of it.
constexpr int framesPerWave = 7200;

constexpr EquippedItems dressed{
    .shoes = 14, .glasses = 1, .face = 15, .hair = 5, .hat = 14, .torso = 10};

struct Wave {
    std::vector<double> frameTimes;
    std::size_t mostDrawCalls = 0;
};

/// The player changes its pace, as a slow one has more enemies on screen and a quick one more
/// shots.
Wave playDensestWave(WeaponId weapon, const EquippedItems& outfit) {
    constexpr std::array reactionSeconds{0.1, 0.4, 0.7};
    GameHarness game;
    game.app().outfit = outfit;
    game.enterRound(weapon, false);
    game.round().kills = killsOfDensestWave;
    game.waitForWaves();

    Wave wave;
    for (const double reaction : reactionSeconds) {
        AutoPlayer player(reaction);
        for (std::size_t frame = 0; frame < framesPerWave / reactionSeconds.size(); ++frame) {
            player.act(game.round());
            wave.frameTimes.push_back(milliseconds(threadClock, [&] { game.step(); }));
            wave.mostDrawCalls =
                std::max(wave.mostDrawCalls, game.engine().drawList().batches().size());
        }
    }
    require(!game.round().roundOver, "the player to survive the wave");
    return wave;
}

void measureWave(Report& report, const std::string& name, WeaponId weapon,
                 const EquippedItems& outfit, int mostDrawCalls) {
    const Wave wave = playDensestWave(weapon, outfit);
    report.row(name + ": a frame, median", median(wave.frameTimes), "ms", 0.25);
    report.row(name + ": a frame, 99th percentile", percentile(wave.frameTimes, 99), "ms", 1);
    report.row(name + ": most draw calls", static_cast<double>(wave.mostDrawCalls), "",
               mostDrawCalls);
}

/// While some enemies take aim and others fall in their spray, and no new one arrives.
int allocationsInQuietFrames(WeaponId weapon) {
    GameHarness game;
    game.startRound(weapon);
    game.stopWaves();
    for (int panel = 0; panel < panelCount; ++panel)
        game.bringEnemy(panel);
    game.wait(0.6);
    game.tapPanels(middleLeftPanel, middleRightPanel);
    game.wait(0.25); // The cries and the last sprays have been started.
    return allocationsIn([&] { game.step(30); });
}

/// Counts from the frame that delivers the tap, to the one in which the player fires.
int framesFromTapToShot(WeaponId weapon) {
    GameHarness game;
    game.startRound(weapon);
    const int panel = game.waitForEnemy();
    const engine::Skeleton& figure = *game.round().player->skeleton;
    const std::string before(figure.getAnimation(0));
    game.tap(game.panelCentre(panel));
    int frames = 1;
    for (; figure.getAnimation(0) == before && frames < 60; ++frames)
        game.step();
    return frames;
}

/// Hands the frame to OpenGL, which makes it load the textures, with next to nothing to rasterise.
void submitFrame(GameHarness& game) {
    game.engine().renderer().drawImage(game.engine().drawList(), {1, 1});
}

/// To the end of the round's first frame. The headless game only notes which sounds it preloads,
/// so the desktop's sound device decodes them here.
double millisecondsToCreateRound(GameHarness& game, engine::SoundDevice& speaker, WeaponId weapon) {
    game.sounds().clear();
    return milliseconds(wallClock, [&] {
        game.enterRound(weapon, false);
        for (const std::string& sound : game.sounds().preloaded)
            speaker.preload(game.engine().files().pathOf(sound + ".mp3"));
        submitFrame(game);
    });
}

/// Of a few launches the quickest counts, being the one that the machine disturbed least.
void measureCreation(Report& report) {
    constexpr int launches = 5;
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    std::vector<double> first(weaponCount, INFINITY);
    std::vector<double> later(weaponCount, INFINITY);
    for (int launch = 0; launch < launches; ++launch) {
        GameHarness game({.pictures = true});
        engine::SdlSoundDevice speaker;
        speaker.open();
        submitFrame(game);
        game.openPage(FrontEndStates::WeaponSelectSingle);
        submitFrame(game);

        // The pistols come last: the menu has loaded their figure, so they would make light of the
        // very first round.
        for (int weapon = weaponCount - 1; weapon >= 0; --weapon) {
            for (double* time : {&first[weapon], &later[weapon]})
                *time = std::min(*time, millisecondsToCreateRound(game, speaker, WeaponId{weapon}));
        }
    }
    report.row("creating a round, first time with a weapon, slowest", std::ranges::max(first), "ms",
               50);
    report.row("creating a round after that, slowest", std::ranges::max(later), "ms", 8);
}

} // namespace

double roundFrameMilliseconds() {
    return std::min(median(playDensestWave(WeaponId::Minigun, {}).frameTimes),
                    median(playDensestWave(WeaponId::Paintball, {}).frameTimes));
}

void measureRound(Report& report) {
    report.heading("Round, in the densest wave");
    // Paint lies in the node of the enemy that it came from, so each of the six may draw its own.
    constexpr int mostCalls = 25;
    constexpr int mostCallsWithPaint = mostCalls + panelCount - 1;
    measureWave(report, "minigun", WeaponId::Minigun, {}, mostCalls);
    measureWave(report, "minigun, fully dressed", WeaponId::Minigun, dressed, mostCalls);
    measureWave(report, "paintball", WeaponId::Paintball, {}, mostCallsWithPaint);
    measureWave(report, "paintball, fully dressed", WeaponId::Paintball, dressed,
                mostCallsWithPaint);

    const auto withEitherGun = [](int (*figure)(WeaponId)) {
        return std::max(figure(WeaponId::Minigun), figure(WeaponId::Paintball));
    };
    report.row("allocations in 30 frames that create nothing",
               withEitherGun(allocationsInQuietFrames), "", 0);
    report.row("from a tap to its shot", withEitherGun(framesFromTapToShot), "frames", 3);
    measureCreation(report);
}

} // namespace bench
