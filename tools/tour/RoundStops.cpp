/*
 * Adds the stops that photograph a round: the tutorial, play, the pause, the results, the gift
 * buttons and every weapon. The stops steer the harness by taps, misses and losses, and then wait
 * a fixed time to catch a certain moment of an animation. Each wait counts on from the step before
 * it, so changing one shifts the pictures after it. Where chance decides how play goes, a stop
 * plays on until a count is reached. The pictures meant for sharing are files that the game writes
 * itself, and are copied from its data folder.
 */
#include "tools/tour/Tour.h"

#include "game/bridge/inbound/HostEvents.h"
#include "game/gameplay/GameScene.h"

#include <filesystem>

namespace tour {

using namespace quorrin;

namespace {

constexpr EquippedItems cowboy{.shoes = 14, .glasses = 1, .face = 15, .hat = 14, .torso = 10};

void showTutorial(const Visit& visit) {
    GameHarness& game = visit.game;
    game.enterRound(WeaponId::Pistols, true);
    game.wait(1);
    visit.shoot("tutorial-1-one-enemy");
    // Shooting the lone enemy brings on the pair, and shooting both of those brings on the coins,
    // so no tap can be left out.
    game.tapPanel(middleLeftPanel);
    game.wait(1.5);
    visit.shoot("tutorial-2-two-enemies");
    game.tapPanels(middleLeftPanel, middleRightPanel);
    game.wait(0.1);
    visit.shoot("tutorial-3-coins");
    game.wait(2);
    visit.shoot("tutorial-4-ready");
}

void showPlay(const Visit& visit) {
    GameHarness& game = visit.game;
    game.app().outfit = cowboy;
    game.startRound();
    game.playUntil([&] { return game.round().roundCoins > 0; }, 0.6);
    game.wait(0.25);
    visit.shoot("round-1-coins");

    // From here on only the enemies that the stop brings appear, and the wait gives those already
    // out time to leave.
    game.stopWaves();
    game.wait(1.5);
    game.bringEnemy(3, true);
    game.bringEnemy(2);
    game.wait(0.8);
    game.missTimes(1);
    visit.shoot("round-2-miss-and-thief");
    // Hits both enemies brought above, the one with the flag set at panel 3 and the plain one at
    // panel 2.
    game.tapPanels(2, 3);
    game.wait(0.9);
    visit.shoot("round-3-thief-pays");

    game.wait(1.5);
    // Together with the single miss above this makes three, which the next picture is about.
    game.missTimes(2);
    game.bringEnemy(4);
    game.wait(1);
    visit.shoot("round-4-third-miss");
    game.loseRound();
    game.wait(0.1);
    visit.shoot("round-5-shot");
    game.wait(1.2);
    visit.shoot("round-6-celebration");
}

void showPause(const Visit& visit) {
    GameHarness& game = visit.game;
    game.startRound();
    game.pressBack();
    visit.shoot("pause-1-menu");
    game.tapButton(RoundTag::Resume);
    // Short enough that the countdown begun by Resume is still running.
    game.wait(0.5);
    visit.shoot("pause-2-countdown");
}

// Needs the game to have written its share picture already: `copy_file` throws when the source is
// missing, and the visit then counts as failed. Overwriting lets the tour run again into the same
// folder.
void saveSharePicture(const Visit& visit, const std::string& name) {
    std::filesystem::copy_file(visit.game.dataFolder() / "sharePic.png",
                               visit.folder + '/' + name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
}

void showResults(const Visit& visit) {
    GameHarness& game = visit.game;
    // Restarting comes first, and the outfit, the video and the rank are set on the game that
    // results from it, before the round begins.
    game.restart({{SaveKey::killRewardProgress, 200}});
    game.app().outfit = cowboy;
    game.host.videoReady = true;
    game.host.loadedRank = 1207;
    game.startRound();
    // `>=` is needed because a single shot can take two enemies and step over 330.
    game.playUntil([&] { return game.round().kills >= 330; }, 0.45);
    game.loseRound();
    game.waitForPopup();
    visit.shoot("results-1-extra-life");
    // The extra life has to be refused, as the round would otherwise go on and not reach its
    // results.
    game.answerNo();
    game.wait(1.8);
    visit.shoot("results-2-bar");
    game.waitForPopup();
    visit.shoot("results-3-prize");
    game.waitForResults();
    visit.shoot("results-4-earn-coins");

    // Reports a watched video straight to the game, with no video having been played.
    host_events::watchedVideo();
    game.wait(1);
    visit.shoot("results-5-video-paid");
    game.wait(1);
    game.tapButton(RoundTag::Share);
    game.wait(0.5);
    visit.shoot("results-6-share");
    saveSharePicture(visit, "results-7-share-picture");
    game.answerYes();
    game.waitForPopup();
    visit.shoot("results-7-share-where");
}

void showThiefItem(const Visit& visit) {
    GameHarness& game = visit.game;
    game.startRound();
    game.stopWaves();
    game.round().addThiefItemIcon(false);
    game.round().addThiefItemIcon(true);
    game.wait(2);
    visit.shoot("round-thief-items");

    // Sets the count by hand, so that the popup does not hang on a lucky drop.
    game.round().rareThiefItemDrops = 1;
    game.bringEnemy(middleLeftPanel);
    game.loseRound();
    game.waitForPopup();
    visit.shoot("results-thief-item");
}

void showGiftButtons(const Visit& visit) {
    GameHarness& game = visit.game;
    game.restart({{SaveKey::singlePlayerRounds, 5}});
    game.host.signedIn = false;
    // Plays a whole round to its results, so that the two pictures differ only in the weapon and
    // in what happened between them.
    const auto loseAndShoot = [&](WeaponId weapon, std::string_view name) {
        game.startRound(weapon);
        game.loseRound();
        game.waitForResults();
        visit.shoot(name);
    };
    loseAndShoot(WeaponId::ShotgunHalloween, "results-8-free-gift");
    // Takes the gift, which is why the next results show a clock in its place. The order of the
    // two rounds matters.
    game.tapButton(RoundTag::FreeGift);
    loseAndShoot(WeaponId::Xmas, "results-9-gift-clock");
}

void showWeapon(const Visit& visit, WeaponId weapon) {
    GameHarness& game = visit.game;
    const std::string name = "weapon-" + figureWord(weapon);
    game.startRound(weapon);
    game.stopWaves();
    // Fills every panel, and sets the flag for panel 5 alone.
    for (int panel = 0; panel < panelCount; ++panel)
        game.bringEnemy(panel, panel == 5);
    game.wait(1.1);
    game.tapPanels(3, 1);
    // A single frame, so that the shot is caught while its effects are still on screen.
    game.step();
    visit.shoot(name + "-1-shot");
    game.loseRound();
    game.step(5);
    visit.shoot(name + "-2-death");
    // Has the picture written at once, without going through the results and the Share button.
    game.round().takeScoreScreenshot();
    saveSharePicture(visit, name + "-3-share-picture");
}

// All weapons share one game, so an exception at one ends the stop and leaves the later ones
// without pictures.
void showWeapons(const Visit& visit) {
    for (const Weapon& weapon : weapons())
        showWeapon(visit, weapon.id);
    showWeapon(visit, WeaponId::GoldenPistols);
}

} // namespace

// Stops are chosen by prefix, so `--stop results` also plays "results-thief" and "results-gift".
void addRoundStops(Stops& stops) {
    stops.push_back({"tutorial", showTutorial});
    stops.push_back({"round", showPlay});
    stops.push_back({"pause", showPause});
    stops.push_back({"results", showResults});
    stops.push_back({"results-thief", showThiefItem});
    stops.push_back({"results-gift", showGiftButtons});
    stops.push_back({"weapons", showWeapons});
}

} // namespace tour
