#pragma once

#include "game/catalogue/Weapons.h"

namespace quorrin {

/// An outfit: the item index worn in each costume category (0 is the default), and the weapon.
struct EquippedItems {
    int shoes = 0;
    int glasses = 0;
    int face = 0;
    int hair = 0;
    int hat = 0;
    int torso = 0;
    WeaponId weapon = WeaponId::Pistols;

    bool operator==(const EquippedItems&) const = default;
};

} // namespace quorrin
