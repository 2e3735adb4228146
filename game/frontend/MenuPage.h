#pragma once

#include "engine/scene/Layer.h"
#include "game/app/FrontEndStates.h"
#include "game/app/ShootButton.h"

namespace quorrin {

class GameApp;

/// What all pages of the menu share: buttons that ask for the state in their tag, and the back key.
/// A page is built anew for every visit, and keeps nothing.
class MenuPage : public engine::Layer {
public:
    /// A button's skeleton, its idle animation and the colour of a shot at it.
    struct ButtonLook {
        const char* jsonFile;
        const char* animation;
        engine::Color colour;
    };

    static ShootButton* makeMenuButton(const ButtonLook& look);

    /// The back key closes a popup if one is up, and otherwise goes back.
    void onKeyReleased(engine::Key key);
    virtual void goBack() = 0;

    const FrontEndStates screenState;

protected:
    using HitTest = bool (ShootButton::*)(engine::Vec2) const;
    static constexpr HitTest wholeButton = &ShootButton::pointCircleCollision;
    static constexpr HitTest withinShadow = &ShootButton::customBoundingBoxCircle;

    static const ButtonLook backLook;

    explicit MenuPage(FrontEndStates state);

    /// A tap on the button, while it is visible, shoots it and runs `action`.
    static void onShot(ShootButton& button, HitTest isHit, std::function<void()> action);
    /// Makes a shot at the button ask for the state in its tag.
    void linkToTaggedState(ShootButton& button, HitTest isHit = wholeButton);
    /// Does nothing when the page stands outside a menu.
    void askFor(FrontEndStates state);
    /// For a popup's button, as a popup can outlast the page that queued it.
    std::function<void()> whileOpen(std::function<void()> action);

    GameApp& gameApp;
    const engine::Size visibleSize;
};

} // namespace quorrin
