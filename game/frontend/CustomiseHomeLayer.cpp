/*
 * Fills the store's home page in one pass of initWithParent, after the base layer has set itself
 * up. A table pairs each costume category's artwork with the state it opens and a spot on the
 * ring, and a loop turns the rows into captioned buttons. The coin page's button is added apart
 * from the table, since it has no store category and wears colours of its own.
 */
#include "game/frontend/CustomiseHomeLayer.h"

#include "game/app/Colours.h"
#include "game/app/GameApp.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/frontend/ButtonRing.h"
#include "game/frontend/CategoryLayers.h"
#include "game/frontend/FrontEndScene.h"

namespace quorrin {

using enum FrontEndStates;
using enum ButtonRing::Spot;

namespace {

struct CategoryButton {
    const char* jsonFile;
    const char* animation;
    FrontEndStates state;
    ButtonRing::Spot spot;
};

// clang-format off
constexpr auto categoryButtons = std::to_array<CategoryButton>({
    {"hairButton.json",    "hair",    StoreHair,    Top},
    {"glassesButton.json", "glasses", StoreGlasses, Centre},
    {"hatButton.json",     "hat",     StoreHats,    UpperLeft},
    {"shirtButton.json",   "shirt",   StoreTorso,   UpperRight},
    {"shoesButton.json",   "shoes",   StoreShoes,   LowerLeft},
    {"faceButton.json",    "face",    StoreFace,    LowerRight},
});
// clang-format on

constexpr MenuPage::ButtonLook coinsLook{"getCoinsButton.json", "getCoins", {255, 227, 64}};
constexpr CustomiseBaseLayer::Palette coinsCaption{{255, 238, 0}, {141, 130, 1}};

} // namespace

void CustomiseHomeLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    CrossPlat::setAnalyticsScreen("Store Home");

    ButtonRing ring(*this);
    for (const auto& [jsonFile, animation, state, spot] : categoryButtons) {
        const StoreCategory& category = storeCategory(state);
        ShootButton* button =
            ring.addButton({jsonFile, animation, Colour::buttonCyan}, state, spot);
        ring.addCaption(*button, category.nameKey, storeColours);
        linkToTaggedState(*button);
        // createNewLabel runs for each category button, but addNewLabel only if either of the
        // category's two bit fields reports a new item.
        button->createNewLabel();
        if (gameApp.areThereNewItemsInCategory(category.bitType) ||
            gameApp.areThereNewItemsInCategory(secondFieldOf(category.bitType)))
            button->addNewLabel();
    }
    ShootButton* coins = ring.addButton(coinsLook, Coins, Bottom);
    ring.addCaption(*coins, "GET_COINS", coinsCaption);
    linkToTaggedState(*coins);

    addHeader(localised("CUSTOMIZE"), "customise", storeColours);
    leadBackTo(Title);
    // Dresses the stickman from the saved outfit, so nothing tried on elsewhere stays on him here.
    // It also clears freeGiftReady, so tapping him no longer starts the free gift.
    parentScene.loadSavedOutfit();
    gameApp.playBGM("store", true);
}

} // namespace quorrin
