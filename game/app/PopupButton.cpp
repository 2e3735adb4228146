/*
 * Runs a looping idle animation, tests hits in the parent's space, and dips on a press.
 */
#include "game/app/PopupButton.h"

#include "engine/actions/Actions.h"
#include "game/app/AssetFiles.h"

namespace quorrin {

using namespace engine::action;

PopupButton::PopupButton(const Look& look) : Skeleton(look.jsonFile, AssetFile::widgetAtlas, 1) {
    setAnimation(0, look.animation, true);
}

bool PopupButton::isHit(engine::Vec2 point) const {
    return isVisible() && getBoundingBox().contains(getParent()->convertToNodeSpace(point));
}

void PopupButton::press() {
    // The dip is relative to the scale the screen gave the button, and ends there.
    const float rest = getScaleX();
    runAction(sequence(scaleTo(pressSeconds / 2, 0.75f * rest), scaleTo(pressSeconds / 2, rest)));
}

} // namespace quorrin
