/*
 * Shows the round's misses as three housings that are filled one after another. init makes the
 * housings, so it must run before the other methods use them; missCount says which is next.
 */
#include "game/gameplay/MissDisplay.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/gameplay/RoundLook.h"

namespace quorrin {

using namespace engine;

bool MissDisplay::init() {
    const Size screen = Engine::get().visibleSize();
    const char* frame = lookOf(traitsOf(GameApp::get().outfit.weapon).season).missHousing;

    // Runs -1, 0, 1: left of the middle, in it, and right of it.
    float column = -1;
    for (Sprite*& housing : housings) {
        housing = addSprite(*this, frame, {});
        scaleToHeight(*housing, 0.065f * hudScaleOfScreen() * screen.height);
        housing->setPosition({screen.width / 2 + column * 1.25f * widthOf(*housing),
                              screen.height - 1.5f * heightOf(*housing)});
        ++column;
    }
    return true;
}

void MissDisplay::show(bool shown) {
    for (Sprite* housing : housings)
        housing->setVisible(shown);
}

void MissDisplay::setY(float y) {
    for (Sprite* housing : housings)
        housing->setPositionY(y);
}

void MissDisplay::addMiss() {
    // A double miss at a count of 2 makes it 4; the fourth has no housing to fill but is still
    // counted.
    if (missCount < allowedMisses)
        fillMiss(*housings[missCount]);
    ++missCount;
}

void MissDisplay::fillMiss(Sprite& housing) {
    housing.setFrame(missFrame);
    const float size = housing.getScaleX();
    housing.runAction(
        action::sequence(action::scaleTo(0.1f, 1.25f * size), action::scaleTo(0.25f, size)));
}

} // namespace quorrin
