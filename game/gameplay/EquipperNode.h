#pragma once

#include "engine/scene/Node.h"
#include "game/app/EquippedItems.h"

namespace engine {
class Skeleton;
}

namespace quorrin {

/// Dresses any stickman skeleton. It keeps no state: whoever dresses figures keeps one as a child,
/// and any number of them may exist.
///
/// A negative index leaves the figure as it is, and one beyond a category's last item puts on the
/// category's default.
class EquipperNode : public engine::Node {
public:
    void equipAll(const EquippedItems& items, engine::Skeleton& figure) const;

    /// Loops the "ready" animation in which the figure holds that weapon.
    void equipWeapon(WeaponId weapon, engine::Skeleton& figure) const;

    // Each category fills only its own slots.
    void equipHat(int index, engine::Skeleton& figure) const;
    void equipHair(int index, engine::Skeleton& figure) const;
    void equipFace(int index, engine::Skeleton& figure) const;
    void equipGlasses(int index, engine::Skeleton& figure) const;
    void equipTorso(int index, engine::Skeleton& figure) const;
    void equipShoes(int index, engine::Skeleton& figure) const;
};

} // namespace quorrin
