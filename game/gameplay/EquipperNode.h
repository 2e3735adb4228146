#pragma once

#include "game/app/EquippedItems.h"

namespace engine {
class Skeleton;
}

namespace quorrin {

/// Dresses any stickman skeleton. It keeps no state, so it needs no place in a scene.
///
/// A negative index leaves the figure as it is, and one beyond a category's last item puts on the
/// category's default.
class EquipperNode {
public:
    static void equipAll(const EquippedItems& items, engine::Skeleton& figure);

    /// Loops the "ready" animation in which the figure holds that weapon.
    static void equipWeapon(WeaponId weapon, engine::Skeleton& figure);

    static void equipHat(int index, engine::Skeleton& figure);
    static void equipHair(int index, engine::Skeleton& figure);
    static void equipFace(int index, engine::Skeleton& figure);
    static void equipGlasses(int index, engine::Skeleton& figure);
    static void equipTorso(int index, engine::Skeleton& figure);
    static void equipShoes(int index, engine::Skeleton& figure);
};

} // namespace quorrin
