/*
 * Places buttons at seven fixed spots of a store window and hangs captions under them. The first
 * call of `addButton` measures the common scale and height, and both the spots and the captions
 * are computed from that height, so a button has to be added before any caption.
 */
#include "game/frontend/ButtonRing.h"

#include "game/app/Layout.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int buttonDepth = 1;

} // namespace

ShootButton* ButtonRing::addButton(const MenuPage::ButtonLook& look, NodeTag tag, Spot spot) {
    ShootButton* button = MenuPage::makeMenuButton(look);
    // A scale of 0 means that nothing has been measured yet. Later buttons take over the scale,
    // not the height, so art of another size keeps its proportion to the first.
    if (buttonScale == 0) {
        buttonHeight = 0.225f * page.window.height;
        scaleToHeight(*button, buttonHeight);
        buttonScale = button->getScaleX();
    }
    button->setScale(buttonScale);
    button->setPosition(placeOf(spot));
    page.addChild(button, buttonDepth, tag);
    return button;
}

void ButtonRing::addCaption(const ShootButton& button, std::string_view textKey,
                            CustomiseBaseLayer::Palette colours) {
    page.addButtonLabel(localised(textKey), button, 0.35f * buttonHeight, 0.625f, colours,
                        button.getOpacity());
}

Vec2 ButtonRing::placeOf(Spot spot) const {
    const Rect& window = page.window;
    const float left = window.x + 0.2f * window.width;
    const float middle = window.centre().x;
    const float right = window.right() - 0.2f * window.width;

    // In a window 1000 high with its bottom at 0, buttons are 225 high and the heights come out as
    // 853.75, 693.75, 533.75, 373.75 and 213.75, which is an even step of 160.
    const float top = window.top() - 0.65f * buttonHeight;
    const float centre = window.centre().y + 0.15f * buttonHeight;
    const float bottom = window.y + 0.95f * buttonHeight;
    const float upper = (top + centre) / 2;
    const float lower = (centre + bottom) / 2;

    // In the order of `Spot`, whose value is the index.
    const auto places = std::to_array<Vec2>({{middle, top},
                                             {left, upper},
                                             {right, upper},
                                             {middle, centre},
                                             {left, lower},
                                             {right, lower},
                                             {middle, bottom}});
    return places.at(static_cast<std::size_t>(spot));
}

} // namespace quorrin
