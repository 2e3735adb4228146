/*
 * Runs the grid of nine tiles, the page controls and the action button. The tiles are made once
 * and reused: `updateStoreGrid` fills them from `rows` for the current page, then lets
 * `assignBuyLabel` choose the button's mode from the selected tile. Turning a page or selecting a
 * row only changes an index and calls it again. The action button, by contrast, is made anew for
 * each visible mode.
 */
#include "game/frontend/CustomiseBaseLayer.h"

#include "engine/actions/Actions.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

namespace {

constexpr int pageControlDepth = 2;
constexpr int buyButtonDepth = 10;
// The tiles take the depths 11 down to 3, so they all lie above the page controls.
constexpr int firstTileDepth = 11;

// The slots' centres, the `slotPositions`, as fractions of the window from its bottom-left corner
constexpr std::array slotColumns{0.2f, 0.5f, 0.8f};
// From the top row down, so slot 0 is at the top left and slot 8 at the bottom right.
constexpr std::array slotRows{0.825f, 0.55f, 0.275f};

using Look = MenuPage::ButtonLook;
using BuyMode = CustomiseBaseLayer::BuyMode;

constexpr Look rightArrowLook{"arrowRightButton.json", "arrowRight", Colour::buttonOrange};
constexpr Look leftArrowLook{"arrowLeftButton.json", "arrowLeft", Colour::buttonOrange};

// The table's rows are indexed by mode. The empty row for `Hidden` only keeps the others in place,
// since `setBuyMode` hides the button without looking it up.
struct ActionLook {
    BuyMode mode;
    Look button;
    const char* textKey; ///< Null where the button keeps its icon.
};

// clang-format off
constexpr auto actionLooks = std::to_array<ActionLook>({
    {BuyMode::Hidden,  {},                                                 nullptr},
    {BuyMode::Buy,     {"buyButton.json",     "buy",     Colour::green}, "BUTTONTEXT_BUY"},
    {BuyMode::Equip,   {"equipButton.json",   "equip",   Colour::green}, "BUTTONTEXT_EQUIP"},
    {BuyMode::Unequip, {"unequipButton.json", "unequip", Colour::green}, "BUTTONTEXT_UNEQUIP"},
    {BuyMode::Play,    {"playButton.json",    "play",    Colour::green}, nullptr},
});
// clang-format on

static_assert(inKeyOrder<&ActionLook::mode>(actionLooks), "row i must be the look of mode i");

// How long the play button waits before it pulses
constexpr float newPlayersPatience = 1.5f;
constexpr float seasonedPlayersPatience = 4;
// With 10 rounds played the pulse comes after 1.5 seconds, with 11 after 4.
constexpr int roundsOfASeasonedPlayer = 11;

} // namespace

// The tiles

void CustomiseBaseLayer::addTiles() {
    int slot = 0;
    for (const float row : slotRows) {
        for (const float column : slotColumns) {
            auto* tile =
                create<StoreItem>(storeColours.letters, screenState == FrontEndStates::Coins);
            tile->setPosition({window.x + column * window.width, window.y + row * window.height});
            scaleToHeight(*tile, 0.225f * window.height);
            // Hidden until `updateStoreGrid` gives the tile a row.
            tile->setVisible(false);
            // A price hangs out of its tile, over the next row's.
            addChild(tile, firstTileDepth - slot);
            tiles.at(slot++) = tile;
        }
    }
}

void CustomiseBaseLayer::updateStoreGrid() {
    const StoreItem* selectedTile = nullptr;
    // With 14 rows, page 1 starts at row 9: five tiles show rows 9 to 13 and the other four are
    // hidden.
    int index = page * slotsPerPage;
    for (StoreItem* tile : tiles) {
        tile->setVisible(index < rowCount());
        if (index < rowCount()) {
            StoreItemData& row = rows[index];
            tile->setItem(row);
            // Cleared only after `setItem` has been given the row, so the mark is passed on once
            // and not at the next redraw.
            row.isNew = false;
            tile->setEquipped(sellsClothing() &&
                              row.itemIndex == gameApp.getEquippedItem(row.bitType));
            tile->setSelectedBorder(index == selectedRow);
            // Stays null when the selected row is on another page, and the base's `assignBuyLabel`
            // then hides the action button.
            if (index == selectedRow)
                selectedTile = tile;
        }
        ++index;
    }
    assignBuyLabel(selectedTile);
    updatePageButtons();
}

void CustomiseBaseLayer::removeRow(int itemIndex) {
    const auto row = std::ranges::find(rows, itemIndex, &StoreItemData::itemIndex);
    if (row == rows.end())
        return;
    rows.erase(row);
    updateStoreGrid();
}

void CustomiseBaseLayer::checkNewItems() {
    for (StoreItemData& row : rows) {
        // The always-owned rows share their bit with a real item, whose mark they must not take.
        row.isNew = (gameApp.getNewItemsForCategory(row.bitType) & row.bitMask) != 0 &&
                    !row.isAlwaysOwned();
        if (row.isNew)
            gameApp.removeNewItem(row.bitType, row.bitMask);
    }
}

void CustomiseBaseLayer::removeNewLabels() {
    for (StoreItem* tile : tiles)
        tile->removeNewLabel();
}

// Paging

void CustomiseBaseLayer::addPageControls() {
    const DoubleLabel& coins = *parentScene.coinsLabel;
    // The label needs some text before it can be scaled and the arrows spaced around it. The call
    // at the end of this method sets the real numbers.
    pageLabel = makeLabel("PAGE 1/2", coins.getColor(), coins.getColor2());
    scaleToHeight(*pageLabel, 0.625f * frame.tile.height * (gameApp.useTtfFont ? 0.8f : 1));
    pageLabel->setPosition({window.centre().x, backButton->getPositionY()});
    addChild(pageLabel, pageControlDepth);

    arrowRight = addArrow(rightArrowLook, Control::NextPage);
    arrowLeft = addArrow(leftArrowLook, Control::PreviousPage);
    const float clearance = gameApp.isJapanese ? 0.75f * pageLabel->getContentSize().width
                                               : 0.55f * widthOf(*pageLabel);
    // Half an arrow is added because positions are centres. The right arrow's width serves both
    // sides, which keeps them symmetrical.
    const Vec2 offset{clearance + 0.5f * widthOf(*arrowRight), 0};
    arrowRight->setPosition(pageLabel->getPosition() + offset);
    arrowLeft->setPosition(pageLabel->getPosition() - offset);

    updatePageButtons();
}

ShootButton* CustomiseBaseLayer::addArrow(const ButtonLook& look, Control control) {
    ShootButton* arrow = makeMenuButton(look);
    scaleToHeight(*arrow, 1.75f * heightOf(*pageLabel));
    addControl(*arrow, pageControlDepth, control);
    return arrow;
}

void CustomiseBaseLayer::addControl(ShootButton& button, int buttonDepth, Control control) {
    addChild(&button, buttonDepth, control);
    // The button's tag and its handler come from the same `control`. `pressedBuyButton` is
    // virtual, so a page that overrides it changes what the action button does.
    onShot(button, withinShadow, [this, control] {
        switch (control) {
        case Control::NextPage:
            return changePageForward();
        case Control::PreviousPage:
            return changePageBackward();
        case Control::Action:
            return pressedBuyButton();
        }
    });
}

void CustomiseBaseLayer::updatePageButtons() {
    // Pages count from 0 but are shown from 1. Nine rows give 8 / 9 = 0, so one page, and ten give
    // 9 / 9 = 1, so two. Without rows, -1 / 9 rounds towards zero and the total is still 1.
    pageLabel->setString(localised("PAGE") + " " + std::to_string(page + 1) + "/" +
                         std::to_string(lastPage() + 1));
    const bool hasPages = rowCount() > slotsPerPage;
    pageLabel->setVisible(hasPages);
    arrowRight->setVisible(hasPages);
    arrowLeft->setVisible(hasPages);
}

void CustomiseBaseLayer::turnToPage(int wanted) {
    // Turning back is allowed from beyond the last page, whose only row may just have gone.
    if (wanted < 0 || (wanted > page && wanted > lastPage()))
        return;
    // The selection is an index into `rows`, not a tile, so it survives turning away and back.
    page = wanted;
    updateStoreGrid();
    removeNewLabels();
}

// The action button

void CustomiseBaseLayer::assignBuyLabel(const StoreItem* tile) {
    if (!tile) {
        setBuyMode(BuyMode::Hidden);
        return;
    }
    // An item that is not worn can be equipped if owned, or else bought. A worn one can be taken
    // off, except the default item, which is what taking off puts on.
    const StoreItemData& item = tile->getItem();
    if (item.itemIndex != gameApp.getEquippedItem(item.bitType))
        setBuyMode(item.isOwned() ? BuyMode::Equip : BuyMode::Buy);
    else
        setBuyMode(item.itemIndex == StoreItemData::defaultItem ? BuyMode::Hidden
                                                                : BuyMode::Unequip);
}

void CustomiseBaseLayer::setBuyMode(BuyMode mode) {
    // Besides saving a rebuild, this protects the first call: `buyMode` starts as `Hidden` while
    // `buyButton` is still null, so hiding the button below is reached only after another mode has
    // made one.
    if (mode == buyMode) {
        setPlayPulse();
        return;
    }
    buyMode = mode;
    if (mode == BuyMode::Hidden)
        buyButton->setVisible(false);
    else
        replaceBuyButton();
}

void CustomiseBaseLayer::replaceBuyButton() {
    if (buyButton)
        buyButton->removeFromParent();

    // Reads `buyMode`, so `setBuyMode` has to store the new mode before calling this.
    const ActionLook& look = actionLooks.at(static_cast<std::size_t>(buyMode));
    buyButton = makeMenuButton(look.button);
    scaleToHeight(*buyButton, 2 * frame.tile.height);
    buyButton->setPosition(cornerPanel->getPosition() +
                           Vec2{0.4f * frame.tile.width, -0.4f * frame.tile.height});
    addControl(*buyButton, buyButtonDepth, Control::Action);
    setPlayPulse();
    if (look.textKey)
        buyButton->overwriteLabel(localised(look.textKey));
}

void CustomiseBaseLayer::setPlayPulse() {
    if (buyMode != BuyMode::Play || !isClassicWeaponPage())
        return;
    // Starts the wait afresh each time the grid is updated in play mode. Without stopping the
    // actions, an earlier wait would still run out and start the pulse too soon.
    buyButton->clearTracks();
    buyButton->setToSetupPose();
    buyButton->stopAllActions();
    buyButton->setAnimation(0, "play", true);

    const bool isSeasoned = gameApp.getLifetimeCombinedRounds() >= roundsOfASeasonedPlayer;
    const float patience = isSeasoned ? seasonedPlayersPatience : newPlayersPatience;
    // The action runs on the button and captures that same button, not the page's member, which
    // may point to another one by then.
    buyButton->runAction(
        action::after(patience, [button = buyButton] { button->setAnimation(0, "pulse", true); }));
}

} // namespace quorrin
