#pragma once

#include "engine/scene/Sprite.h"
#include "game/catalogue/StoreItemData.h"

namespace engine {
class Label;
}

namespace quorrin {

class DoubleLabel;

/// One tile of the store's grid: an item's icon with its price, its marks and an optional caption.
/// It tells its parent, a store window, when it is tapped.
class StoreItem : public engine::Sprite {
public:
    /// The name of the coin page's offers, which gives their tiles a caption.
    static constexpr auto freeCoins = "FREE COINS";

    /// `forCoinPage` only chooses the price's font; see `setIsIAP`.
    StoreItem(engine::Color colour, bool forCoinPage);
    bool init() override;

    void setItem(StoreItemData row);
    const StoreItemData& getItem() const { return item; }

    void setEquipped(bool equipped) { equippedMarker->setVisible(equipped); }
    void setSelectedBorder(bool selected) { selectedBorder->setVisible(selected); }
    /// A tile of the coin page shows its price text as it stands, without a coin.
    void setIsIAP(bool value) { isIAP = value; }
    /// Tints the border and the selection.
    void setColor(engine::Color colour) override;

    /// The NEW badge blinks for a while, then hides.
    void addNewLabel();
    void removeNewLabel();
    /// One line across the top edge and one across the bottom.
    void addSpecialText(std::string_view line1, std::string_view line2);

    engine::Sprite* icon = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* coinSprite = nullptr;
    engine::Sprite* equippedMarker = nullptr;
    engine::Sprite* selectedBorder = nullptr;
    DoubleLabel* newBadge = nullptr;
    DoubleLabel* captionTop = nullptr;
    DoubleLabel* captionBottom = nullptr;

private:
    void additionalInit();
    void addPriceLabel();
    void addEvents();
    void updatePriceLabel();
    void updateCaption();
    void showCaptionLine(DoubleLabel*& line, std::string_view text, float side);

    StoreItemData item;
    engine::Color tileColour;
    bool isIAP;
};

} // namespace quorrin
