/*
 * Adds the stops that photograph the front end: the title and mode pages, the weapon pages, the
 * store, and the settings with their neighbours. A stop usually restarts the game with a save that
 * gives its pages something to show, opens a page through the harness, lets it settle and shoots.
 * Within a stop the steps build on one another, since open questions, bought items and coins carry
 * over to the next picture. Moving a step therefore changes the pictures after it.
 */
#include "tools/tour/Tour.h"

#include "game/frontend/CustomiseIAPLayer.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/TitleScene.h"

namespace tour {

using namespace quorrin;
using enum FrontEndStates;

namespace {

constexpr int redCap = 34;
constexpr int pirateHat = 31;
constexpr int cowboyBoots = 14;

/// Long enough for a shot's sparks to go, and within the first blink that shows a NEW badge.
constexpr double settleSeconds = 0.7;

void shootSettled(const Visit& visit, const std::string& name) {
    visit.game.wait(settleSeconds);
    visit.shoot("menu-" + name);
}

void shootPage(const Visit& visit, FrontEndStates state, const std::string& name) {
    visit.game.openPage(state);
    shootSettled(visit, name);
}

void showTitlePages(const Visit& visit) {
    GameHarness& game = visit.game;
    // There is no restart before this one, so it shows the game as newly launched.
    shootSettled(visit, "title");
    shootPage(visit, Mode, "mode");

    game.restart({{SaveKey::singlePlayerRounds, 3}, {SaveKey::newItems(ItemBitType::Hats), 1}});
    shootSettled(visit, "title-gift");

    // No button of the other editions leads to this page.
    game.host.edition = ScriptedHost::Edition::Other;
    game.jumpToState(MatchTypes);
    shootSettled(visit, "match-types");

    // Replaces the whole running scene, so the pictures of the front end's pages come first.
    game.engine().replaceScene(TitleScene::createScene());
    shootSettled(visit, "test-title");
}

void showWeaponPages(const Visit& visit) {
    GameHarness& game = visit.game;
    game.restart({{SaveKey::coins, 1234567}});
    shootPage(visit, WeaponSelectSingle, "weapons");
    game.selectItem(static_cast<int>(WeaponId::GoldenPistols));
    shootSettled(visit, "weapons-play");
    game.selectItem(static_cast<int>(WeaponId::Minigun));
    shootSettled(visit, "weapons-buy");
    game.tapActionButton();
    shootSettled(visit, "weapons-buy-question");

    // Starts afresh, which leaves the purchase question of the last picture behind.
    game.restart({{SaveKey::coins, 860}, {SaveKey::singlePlayerRounds, 8}});
    shootPage(visit, MatchTypes, "promotion");
    // The promotion is a question laid over the page, and has to go before a weapon can be picked.
    game.answerNo();
    game.selectItem(static_cast<int>(WeaponId::Sniper));
    shootSettled(visit, "weapons-battle-royale");
    game.jumpToState(WeaponSelectMulti);
    game.selectItem(static_cast<int>(WeaponId::Rockets));
    shootSettled(visit, "weapons-online");
}

void showStore(const Visit& visit) {
    GameHarness& game = visit.game;
    game.restart({{SaveKey::coins, 400}});
    // The award raises a popup, which the answer below takes away before the store is shot.
    game.app().achievements.checkFreeItem(WeaponId::M16, AchievementManager::Tier::TwoInARow);
    game.answerYes();
    shootPage(visit, StoreHome, "store");
    shootPage(visit, StoreHair, "store-hair");
    shootPage(visit, StoreTorso, "store-torso");
    shootPage(visit, StoreGlasses, "store-glasses");
    shootPage(visit, StoreFace, "store-face");

    game.openPage(StoreHats);
    game.buyItem(redCap);
    shootSettled(visit, "store-bought");
    // Closes what the purchase brought up, so that the next picture shows the page itself.
    game.answerYes();
    shootSettled(visit, "store-hats");

    game.openPage(StoreShoes);
    game.buyItem(cowboyBoots);
    game.answerYes();
    game.tapActionButton();
    shootSettled(visit, "store-shoes");

    game.openPage(Coins);
    game.selectItem(CustomiseIAPLayer::twitterItem);
    shootSettled(visit, "coins");
    game.tapActionButton();
    shootSettled(visit, "coins-offer");

    // The coin offer is still open from the last picture, and is declined before another page is
    // opened.
    game.answerNo();
    game.openPage(StoreHats);
    // This picture needs the hat to cost more than the coins that remain. The 400 coins in the
    // save, the two purchases above and this item therefore belong together.
    game.buyItem(pirateHat);
    shootSettled(visit, "store-too-dear");
}

void showSettings(const Visit& visit) {
    // The figures agree with each other: 412 single-player and 57 match rounds make 469, as do 96
    // rounds lost by misses and 373 by shots. Change them together.
    visit.game.restart({{SaveKey::music, false},
                        {SaveKey::lifetimeKills, 18342},
                        {SaveKey::singlePlayerRounds, 412},
                        {SaveKey::matchRounds, 57},
                        {SaveKey::roundsLostByMisses, 96},
                        {SaveKey::roundsLostByShots, 373},
                        {SaveKey::lifetimeCoins, 125480}});
    shootPage(visit, Settings, "settings");
    shootPage(visit, Stats, "stats");
    shootPage(visit, Credits, "credits");
}

} // namespace

// The common "menu-" lets `--stop menu` choose all of these, and `--stop menu-s` the store and the
// settings.
void addMenuStops(Stops& stops) {
    stops.push_back({"menu-title", showTitlePages});
    stops.push_back({"menu-weapons", showWeaponPages});
    stops.push_back({"menu-store", showStore});
    stops.push_back({"menu-settings", showSettings});
}

} // namespace tour
