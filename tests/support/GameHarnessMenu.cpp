/*
 * Moves a test through the menu, mostly by the buttons and keys of a player, and waits for each
 * change of page to finish. openPage works backwards from its target: it finds the page before it,
 * opens that one by calling itself, and taps the button there. The item methods work on the store
 * window of the current page, so the right page has to be open first; they turn to the item's
 * tile, select it and then use the action button.
 */
#include "tests/support/GameHarness.h"

#include "game/app/ZalvoPopup2.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/SettingsLayer.h"
#include "game/frontend/StoreItem.h"

#include <algorithm>

namespace quorrin {

using enum FrontEndStates;

namespace {

/// The page whose button opens `state`.
FrontEndStates pageBefore(FrontEndStates state, bool hasModePage) {
    // Relies on the order of the enumerators: whatever lies from StoreHair to Coins is reached
    // from StoreHome.
    if (state >= StoreHair && state <= Coins)
        return StoreHome;
    if (state == Stats || state == Credits)
        return Settings;
    if (state == MatchTypes || (state == WeaponSelectSingle && hasModePage))
        return Mode;
    return Title;
}

} // namespace

FrontEndScene& GameHarness::menu() {
    FrontEndScene* layer = FrontEndScene::running();
    require(layer, "the menu");
    return *layer;
}

CustomiseBaseLayer& GameHarness::storeWindow() {
    auto* window = dynamic_cast<CustomiseBaseLayer*>(menu().currentPage);
    require(window, "a page with a store window");
    return *window;
}

void GameHarness::waitForMenuChange() {
    // The menu is looked up anew each time because the change may replace it by a round. No menu
    // counts as nothing pending, which lets the second wait end.
    const auto isPending = [] {
        const FrontEndScene* layer = FrontEndScene::running();
        return layer && layer->changePending;
    };
    // Without this first wait, the second could pass at once, before the menu has reacted to the
    // tap.
    require(waitUntil(isPending, 1), "the menu to be asked for a change");
    require(waitUntil([&] { return !isPending(); }, 1), "the menu to change");
}

void GameHarness::goBack() {
    pressBack();
    waitForMenuChange();
}

void GameHarness::openPage(FrontEndStates state) {
    if (menu().currentState == state)
        return;
    // Title has no page before it, so it is reached by going back one page at a time until it
    // shows.
    if (state == Title) {
        goBack();
        return openPage(Title);
    }

    // The edition decides whether the mode page exists. The check below passes `false` instead, so
    // the weapon page counts as leading back to Title; going from it to Mode therefore runs by way
    // of Title.
    const FrontEndStates before = pageBefore(state, host.edition == ScriptedHost::Edition::Google);
    // From the pages behind it, the back key is the shorter way.
    if (pageBefore(menu().currentState, false) == state)
        return goBack();
    // From Coins to Stats, this call opens Settings, which in turn goes back to Title and taps
    // Settings there. What is left is the tap on Stats.
    openPage(before);
    // Without a mode page, the Mode button on the title leads straight to the weapons, so that is
    // the one to tap for WeaponSelectSingle.
    if (state == Stats)
        tapButton(SettingsLayer::Button::Stats);
    else if (state == Credits)
        tapButton(SettingsLayer::Button::Credits);
    else
        tapButton(state == WeaponSelectSingle && before == Title ? Mode : state);
    waitForMenuChange();
    require(menu().currentState == state,
            "the page of state " + std::to_string(static_cast<int>(state)));
}

void GameHarness::jumpToState(FrontEndStates state) {
    menu().changeState(menu().currentState, state);
    waitForMenuChange();
}

StoreItem& GameHarness::turnToItem(int itemIndex) {
    CustomiseBaseLayer& window = storeWindow();
    const auto row = std::ranges::find(window.rows, itemIndex, &StoreItemData::itemIndex);
    require(row != window.rows.end(), "a row for item " + std::to_string(itemIndex));

    const auto index = static_cast<int>(row - window.rows.begin());
    // If a page held 6 tiles, row 14 would be tile 2 of page 2: two taps on the right arrow from
    // page 0, or one on the left from page 3.
    const int turns = index / CustomiseBaseLayer::slotsPerPage - window.page;
    for (int turn = 0; turn < std::abs(turns); ++turn)
        tapOn(turns > 0 ? *window.arrowRight : *window.arrowLeft);
    StoreItem& tile = *window.tiles.at(index % CustomiseBaseLayer::slotsPerPage);
    require(tile.isVisible() && tile.getItem().itemIndex == itemIndex, "the arrows to turn pages");
    return tile;
}

void GameHarness::tapActionButton() {
    const ShootButton* button = storeWindow().buyButton;
    require(button && button->isVisible(), "the action button");
    tapOn(*button);
}

void GameHarness::selectItem(int itemIndex) {
    tapOn(turnToItem(itemIndex));
}

void GameHarness::buyItem(int itemIndex) {
    selectItem(itemIndex);
    tapActionButton();
    answerYes();
}

void GameHarness::playWithWeapon(WeaponId weapon) {
    // The promotion of another game may be in the way.
    while (app().getTopPopup())
        answerNo();
    // The value of a WeaponId doubles as the item index of its row.
    selectItem(static_cast<int>(weapon));
    tapActionButton();
    waitForMenuChange();
    require(!FrontEndScene::running(), "the menu to give way to a round");
}

} // namespace quorrin
