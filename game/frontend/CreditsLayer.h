#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// Who made the game, as one picture.
class CreditsLayer : public CustomiseBaseLayer {
public:
    explicit CreditsLayer(FrontEndScene& parent)
        : CustomiseBaseLayer(parent, FrontEndStates::Credits) {}

protected:
    void initWithParent() override;
};

} // namespace quorrin
