#pragma once

#include "game/catalogue/ItemBitType.h"

#include <string>

namespace quorrin {

/// One article as the store, its tiles and the thief pools hold it.
struct StoreItemData {
    static constexpr int defaultItem = 0; ///< What a category wears when nothing is equipped.

    std::string iconPath{};
    int price = 0;
    int itemIndex = 0; ///< What the outfit keeps; for a weapon, its id.
    int bitMask = 0;
    int ownedBits = 0; ///< The owned field of `bitType` as it was when this record was made.
    ItemBitType bitType = ItemBitType::Hats;
    std::string priceText{};
    std::string displayName{};
    bool isNew = false;

    bool isOwned() const { return (ownedBits & bitMask) != 0; }
    /// Every player has it from the start. Its bit does not tell, as a real item has the same.
    bool isAlwaysOwned() const;
};

} // namespace quorrin
