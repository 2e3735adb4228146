/*
 * Handles trying on, equipping and buying the rows of a store page. The action button acts by its
 * mode: buying first queues a question, and a yes leads to `buyItem`, which equips, refuses or
 * takes payment. Each of these works from a copy of the row, while `pay` updates the owned bits of
 * the live `rows`. Selecting an item also redraws the grid, so the tiles and the button follow the
 * new state.
 */
#include "game/frontend/CustomiseBaseLayer.h"

#include "engine/core/Random.h"
#include "game/app/GameApp.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"

namespace quorrin {
namespace {

constexpr int selectSoundVariants = 3;

// Works on a copy of the path, since `processNameString` edits its argument in place.
void reportPurchase(const std::string& action, const StoreItemData& row) {
    std::string name = row.iconPath;
    CustomiseBaseLayer::processNameString(name);
    CrossPlat::sendAnalyticsEvent("StorePurchase", action, name, row.price);
}

} // namespace

// A range test, so it relies on the costume states lying next to each other from `StoreHair` to
// `StoreFace`.
bool CustomiseBaseLayer::sellsClothing() const {
    return screenState >= FrontEndStates::StoreHair && screenState <= FrontEndStates::StoreFace;
}

bool CustomiseBaseLayer::isClassicWeaponPage() const {
    return screenState == FrontEndStates::WeaponSelectSingle ||
           screenState == FrontEndStates::WeaponSelectMulti;
}

// Trying on

void CustomiseBaseLayer::receivedTouchOnItem(int itemIndex, ItemBitType bitType, bool save) {
    // The stickman is dressed and the row selected before the grid is redrawn, because the grid
    // reads both the equipped item and `selectedRow`.
    parentScene.equipStickman(itemIndex, bitType, save);
    itemSelectedSound();
    selectRow(itemIndex);
    updateStoreGrid();
}

void CustomiseBaseLayer::itemSelectedSound() {
    // Pages that sell something else, such as the coins page, stay silent.
    if (!sellsClothing() && !isClassicWeaponPage())
        return;
    const char* sound = sellsClothing() ? "clothesSelect" : "weaponSelect";
    gameApp.playSfx(sound + std::to_string(engine::randomInt(1, selectSoundVariants)));
}

void CustomiseBaseLayer::selectRow(int itemIndex) {
    // Stays at `noRow` if the item is not listed. The loop does not stop at a match, so the last
    // of several rows with the same index wins.
    selectedRow = noRow;
    for (int index = 0; index < rowCount(); ++index) {
        if (rows[index].itemIndex == itemIndex)
            selectedRow = index;
    }
}

void CustomiseBaseLayer::equip(const StoreItemData& row) {
    receivedTouchOnItem(row.itemIndex, row.bitType, true);
    gameApp.saveOutfit();
}

void CustomiseBaseLayer::pressedBuyButton() {
    // Needs a selected row: `noRow` is -1, which `at` turns into a huge index and throws on.
    // `assignBuyLabel` hides the button when there is no selected tile.
    const StoreItemData row = rows.at(selectedRow);
    if (buyMode == BuyMode::Buy) {
        confirmPurchase(row, "BUY_ITEM_TITLE", false);
    } else if (buyMode == BuyMode::Equip) {
        equip(row);
    } else if (buyMode == BuyMode::Unequip) {
        // Taking an item off means wearing the default one of its type. The selection stays, so
        // the redraw below can offer to equip the item again.
        parentScene.equipStickman(StoreItemData::defaultItem, row.bitType, true);
        gameApp.saveOutfit();
    }
    updateStoreGrid();
}

// Buying

void CustomiseBaseLayer::confirmPurchase(const StoreItemData& row, std::string_view titleKey,
                                         bool wrap) {
    // The answer comes later, so the handler keeps the item's index and lets `buyItem` find the
    // row afresh, instead of holding on to a row that may have changed.
    queuePopup({.layout = ButtonConfig::YesNo,
                .title = localised(titleKey),
                .body = localised("PURCHASING"),
                .showItem = true,
                .itemFrame = row.iconPath,
                .itemText = row.displayName,
                .wrap = wrap,
                .onFirst = whileOpen([this, item = row.itemIndex] { buyItem(item); })});
}

void CustomiseBaseLayer::buyItem(int itemIndex) {
    selectRow(itemIndex);
    if (selectedRow == noRow)
        return;
    const StoreItemData row = rows[selectedRow];
    // Tested again here, as the item may have become owned since the question was queued; it must
    // not be paid for twice.
    if (row.isOwned()) {
        equip(row);
        fitCoinTotal();
    } else if (row.price > gameApp.coins) {
        refusePurchase(row);
    } else {
        pay(row);
        equip(row);
        fitCoinTotal();
        // Passes the live row, whose owned bits `pay` has updated; the copy above still holds the
        // old ones.
        successfulPurchase(rows[selectedRow]);
    }
}

// Takes nothing and changes no row. A yes leads to the coins page, with the present page given as
// the state being left.
void CustomiseBaseLayer::refusePurchase(const StoreItemData& row) {
    queuePopup({.layout = ButtonConfig::YesNo,
                .title = localised("ERROR_PURCHASING_TITLE"),
                .body = localised("NOT_ENOUGH_COINS"),
                .wrap = false,
                .onFirst = [&menu = parentScene, from = screenState] {
                    menu.changeState(from, FrontEndStates::Coins);
                }});
    reportPurchase("InsufficientFunds", row);
}

void CustomiseBaseLayer::pay(const StoreItemData& row) {
    if (sellsClothing())
        gameApp.addToPurchasedClothingItems();
    gameApp.addToCoins(-row.price);
    // Must come before the loop, which reads the owned bits back from the profile. Always-owned
    // rows are skipped there and keep the bits they have.
    gameApp.addOwnedItem(row.bitType, row.bitMask);

    // Not just the bought row: two of the shoes share a bit, and come as a pair.
    for (StoreItemData& other : rows) {
        if (other.bitType == row.bitType && !other.isAlwaysOwned())
            other.ownedBits = gameApp.getEquipmentInt(row.bitType);
    }

    queuePopup({.title = localised("ITEM_BOUGHT_TITLE"),
                .showItem = true,
                .itemFrame = row.iconPath,
                .itemText = row.displayName,
                .wrap = false});
    gameApp.playSfx("coinsAwarded");
    reportPurchase("Successful" + std::string(GameApp::getItemTypeName(row.bitType)) + "Purchase",
                   row);
}

void CustomiseBaseLayer::processNameString(std::string& name) {
    // Cuts the first occurrence of each part and leaves the rest of the path: "hats/ICONcap.png"
    // becomes "cap".
    for (const std::string_view part : {".png", "torso/ICON", "face/ICON", "glasses/ICON",
                                        "shoes/ICON", "weapons/ICON", "hair/ICON", "hats/ICON"}) {
        if (const std::size_t place = name.find(part); place != std::string::npos)
            name.erase(place, part.size());
    }
}

} // namespace quorrin
