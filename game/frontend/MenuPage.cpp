/*
 * Gives the menu's pages their buttons and back key: a tap that hits a visible button shoots it
 * and runs its action, most simply a request to the parent menu for the state in the button's tag.
 */
#include "game/frontend/MenuPage.h"

#include "engine/core/Engine.h"
#include "game/app/Colours.h"
#include "game/app/GameApp.h"
#include "game/frontend/FrontEndScene.h"

namespace quorrin {

using namespace engine;

const MenuPage::ButtonLook MenuPage::backLook{"backButton.json", "back", Colour::red};

MenuPage::MenuPage(FrontEndStates state)
    : screenState(state), gameApp(GameApp::get()), visibleSize(Engine::get().visibleSize()) {
    addKeyListener([this](Key key) { onKeyReleased(key); });
}

ShootButton* MenuPage::makeMenuButton(const ButtonLook& look) {
    return makeButton(look.jsonFile, look.colour, look.animation, true);
}

void MenuPage::onKeyReleased(Key key) {
    if (key != Key::Back)
        return;
    if (gameApp.isShowingPopup())
        gameApp.closeTopPopup();
    else
        goBack();
}

void MenuPage::onShot(ShootButton& button, HitTest isHit, std::function<void()> action) {
    button.addTouchListener([&button, isHit, action = std::move(action)](Vec2 location) {
        if (!button.isVisible() || !(button.*isHit)(location))
            return false;
        button.shot(location);
        action();
        return true;
    });
}

void MenuPage::linkToTaggedState(ShootButton& button, HitTest isHit) {
    // The tag is read when the shot lands, not here, so a tag changed later changes where the
    // button leads.
    onShot(button, isHit,
           [this, &button] { askFor(static_cast<FrontEndStates>(button.getTag())); });
}

void MenuPage::askFor(FrontEndStates state) {
    if (auto* menu = dynamic_cast<FrontEndScene*>(getParent()))
        menu->changeState(screenState, state);
}

std::function<void()> MenuPage::whileOpen(std::function<void()> action) {
    // The weak reference does not keep the page alive; once the page is gone or no longer running
    // the action is skipped, where a plain `this` would dangle.
    return [page = Weak(this), action = std::move(action)] {
        if (page && page->isRunning())
            action();
    };
}

} // namespace quorrin
