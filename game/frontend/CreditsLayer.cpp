/*
 * Builds the credits page: the common window in its settings look, with a single picture fitted to
 * its middle.
 */
#include "game/frontend/CreditsLayer.h"

#include "engine/scene/Sprite.h"
#include "game/app/Layout.h"
#include "game/bridge/CrossPlat.h"

namespace quorrin {

void CreditsLayer::initWithParent() {
    constexpr int pictureDepth = 10;

    // Comes first, because the look, the back button and `window` all depend on it.
    CustomiseBaseLayer::initWithParent();
    CrossPlat::setAnalyticsScreen("Credits");
    useSettingsLook("CREDITS", "settings");
    leadBackTo(FrontEndStates::Settings);

    engine::Sprite* picture = addSprite(*this, "credits.png", window.centre(), pictureDepth);
    scaleToHeight(*picture, 0.8f * window.height);
}

} // namespace quorrin
