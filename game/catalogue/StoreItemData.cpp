/*
 * Decides whether a store record is an item everyone starts with, by weapon bit or costume row.
 */
#include "game/catalogue/StoreItemData.h"

#include "game/catalogue/Costumes.h"
#include "game/catalogue/Weapons.h"

#include <algorithm>

namespace quorrin {

bool StoreItemData::isAlwaysOwned() const {
    if (!isValid(bitType))
        return false;
    // Weapons have no costume table, so they must return before the lookup.
    if (categoryOf(bitType) == ItemBitType::Weapon)
        return getBitForWeapon(static_cast<WeaponId>(itemIndex)) == 0;
    const auto costumes = costumeTables()[indexOf(categoryOf(bitType))].rows;
    const auto costume = std::ranges::find(costumes, itemIndex, &Costume::itemIndex);
    return costume != costumes.end() && costume->isAlwaysOwned();
}

} // namespace quorrin
