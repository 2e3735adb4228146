#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// The store's home: a button for each category of costumes, and one for the coin page.
class CustomiseHomeLayer : public CustomiseBaseLayer {
public:
    explicit CustomiseHomeLayer(FrontEndScene& parent)
        : CustomiseBaseLayer(parent, FrontEndStates::StoreHome) {}

protected:
    void initWithParent() override;
};

} // namespace quorrin
