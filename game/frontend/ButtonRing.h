#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// Lays out the store's home and the settings: six captioned buttons round a seventh, in the store
/// window. The first button that is added decides the scale of all.
class ButtonRing {
public:
    enum class Spot { Top, UpperLeft, UpperRight, Centre, LowerLeft, LowerRight, Bottom };

    explicit ButtonRing(CustomiseBaseLayer& window) : page(window) {}

    ShootButton* addButton(const MenuPage::ButtonLook& look, engine::NodeTag tag, Spot spot);
    void addCaption(const ShootButton& button, std::string_view textKey,
                    CustomiseBaseLayer::Palette colours);

private:
    engine::Vec2 placeOf(Spot spot) const;

    CustomiseBaseLayer& page;
    float buttonScale = 0;
    float buttonHeight = 0;
};

} // namespace quorrin
