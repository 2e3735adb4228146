#pragma once

#include "game/catalogue/StoreItemData.h"
#include "game/frontend/MenuPage.h"
#include "game/gameplay/TileFrame.h"

#include <array>
#include <string>
#include <vector>

namespace quorrin {

class DoubleLabel;
class FrontEndScene;
class StoreItem;

/// The store window, in which most pages of the menu are drawn: a frame with a header, a back
/// button, an action button, and a grid that shows `rows` nine at a time. It also sells the rows.
class CustomiseBaseLayer : public MenuPage {
public:
    enum class BuyMode { Hidden, Buy, Equip, Unequip, Play };
    /// The tags of the two arrows and the action button.
    enum class Control { NextPage, PreviousPage, Action };

    /// The two colours of a header or a caption.
    struct Palette {
        engine::Color letters;
        engine::Color outline;
    };

    static constexpr int slotsPerPage = 9;
    static constexpr int noRow = -1;

    CustomiseBaseLayer(FrontEndScene& parent, FrontEndStates state);
    bool init() final;
    /// Asks for the state in the back button's tag.
    void goBack() override;

    // The window
    void setStoreWindowColour(engine::Color colour);
    void addHeader(std::string_view text, std::string_view iconWord, Palette colours);
    void changeHeaderString(std::string_view text);
    void adjustHeaderScale();
    /// A caption whose centre is `drop` button heights below the button's.
    virtual DoubleLabel* addButtonLabel(std::string_view text, const engine::Node& button,
                                        float height, float drop, Palette colours,
                                        engine::Opacity labelOpacity);

    // The grid
    /// Makes the tiles and the action button reflect `rows`, `page` and `selectedRow`.
    void updateStoreGrid();
    void updatePageButtons();
    void changePageForward() { turnToPage(page + 1); }
    void changePageBackward() { turnToPage(page - 1); }
    /// Moves the profile's new-item marks onto the rows, so that each is announced only once.
    void checkNewItems();
    void removeNewLabels();

    // The action button
    /// Chooses its mode for the selected tile, which is null when none is on this page.
    virtual void assignBuyLabel(const StoreItem* tile);
    void setBuyMode(BuyMode mode);
    /// Draws the eye of a player who hesitates to the play button.
    void setPlayPulse();
    virtual void pressedBuyButton();

    // Trying on and buying
    /// Selects the item and puts it on the stickman; with `save`, also into the outfit.
    virtual void receivedTouchOnItem(int itemIndex, ItemBitType bitType, bool save);
    void itemSelectedSound();
    /// Pays for the item and equips it. One that is owned by now is only equipped.
    void buyItem(int itemIndex);
    virtual void successfulPurchase(const StoreItemData& /*row*/) {}
    /// Shortens an icon's path to the item's name in analytics.
    static void processNameString(std::string& name);

    FrontEndScene& parentScene;
    /// Its top-left tile is the `windowPanel`, its tiles the `windowSprites`.
    TileFrame frame;
    /// windowLeft, windowRight, windowTop, windowBottom, windowCentreX, windowCentreY,
    /// windowWidth, windowHeight, windowSpanX and windowSpanY: its sides, centre and size.
    const engine::Rect& window = frame.bounds;
    engine::Sprite* cornerPanel = nullptr; ///< The frame's bottom-right tile.
    DoubleLabel* headerLabel = nullptr;
    engine::Sprite* headerIcon = nullptr;
    ShootButton* backButton = nullptr; ///< Its tag is the state to go back to.

    std::vector<StoreItemData> rows;
    std::array<StoreItem*, slotsPerPage> tiles{};
    int page = 0;
    int selectedRow = noRow;
    DoubleLabel* pageLabel = nullptr;
    ShootButton* arrowRight = nullptr;
    ShootButton* arrowLeft = nullptr;

    ShootButton* buyButton = nullptr; ///< Null until it is first needed.
    BuyMode buyMode = BuyMode::Hidden;

protected:
    static const Palette storeColours;
    static const Palette settingsColours;

    /// Builds the empty window. A page calls this first, then adds what it shows.
    virtual void initWithParent();
    void leadBackTo(FrontEndStates state, HitTest isHit = wholeButton);
    /// The look of the settings and the pages behind them: orange, and without the coin total.
    void useSettingsLook(std::string_view headerKey, std::string_view iconWord);

    /// Limits a label to `share` of the window's width. In a narrow window, one that is wider even
    /// than `narrowShare` keeps that much.
    void capInWindow(engine::Node& label, float share, float narrowShare) const;

    /// Queues the question whose yes buys the row.
    void confirmPurchase(const StoreItemData& row, std::string_view titleKey, bool wrap);
    /// Removes the first row of that item, if there is one, and updates the grid.
    void removeRow(int itemIndex);

private:
    void addFrame();
    void addBackButton();
    void addPageControls();
    ShootButton* addArrow(const ButtonLook& look, Control control);
    void addControl(ShootButton& button, int buttonDepth, Control control);
    void addTiles();
    void fitCoinTotal();

    int rowCount() const { return static_cast<int>(rows.size()); }
    int lastPage() const { return (rowCount() - 1) / slotsPerPage; }
    void turnToPage(int wanted);
    void selectRow(int itemIndex);
    /// The six costume pages; on the others nothing is worn.
    bool sellsClothing() const;
    /// The single-player and online weapon pages, but not the battle royale's.
    bool isClassicWeaponPage() const;
    void replaceBuyButton();

    void equip(const StoreItemData& row);
    void refusePurchase(const StoreItemData& row);
    void pay(const StoreItemData& row);

    float headerScale = 1;
};

} // namespace quorrin
