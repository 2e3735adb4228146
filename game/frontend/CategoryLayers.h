#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// A page of the store that lists one category of costumes.
class CategoryLayer : public CustomiseBaseLayer {
protected:
    using CustomiseBaseLayer::CustomiseBaseLayer;
    void initWithParent() override;
};

template <FrontEndStates state>
class CategoryLayerOf : public CategoryLayer {
public:
    explicit CategoryLayerOf(FrontEndScene& parent) : CategoryLayer(parent, state) {}
};

using CustomiseHairLayer = CategoryLayerOf<FrontEndStates::StoreHair>;
using CustomiseHatsLayer = CategoryLayerOf<FrontEndStates::StoreHats>;
using CustomiseTorsoLayer = CategoryLayerOf<FrontEndStates::StoreTorso>;
using CustomiseShoesLayer = CategoryLayerOf<FrontEndStates::StoreShoes>;
using CustomiseGlassesLayer = CategoryLayerOf<FrontEndStates::StoreGlasses>;
using CustomiseFaceLayer = CategoryLayerOf<FrontEndStates::StoreFace>;

/// How the store presents a category: on its page, and as a button of the store's home.
struct StoreCategory {
    FrontEndStates state;
    ItemBitType bitType;
    const char* nameKey;
    const char* iconWord;
    const char* analyticsName;
};

/// Takes the state of a category's page.
const StoreCategory& storeCategory(FrontEndStates state);

} // namespace quorrin
