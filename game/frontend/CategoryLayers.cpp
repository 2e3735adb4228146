/*
 * Builds the costume pages of the store from a table with one row per category. The page's state
 * picks the row, and the row supplies the item type, the header, the icon and the analytics name,
 * so the six pages share one `initWithParent`.
 */
#include "game/frontend/CategoryLayers.h"

#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using enum FrontEndStates;

namespace {

// clang-format off
constexpr auto categories = std::to_array<StoreCategory>({
    {StoreHair,    ItemBitType::Hair,    "HAIR",    "hair",    "Store Hair"},
    {StoreHats,    ItemBitType::Hats,    "HATS",    "hats",    "Store Hats"},
    {StoreTorso,   ItemBitType::Torso,   "TORSO",   "torso",   "Store Torso"},
    {StoreShoes,   ItemBitType::Shoes,   "SHOES",   "shoes",   "Store Shoes"},
    {StoreGlasses, ItemBitType::Glasses, "GLASSES", "glasses", "Store Glasses"},
    {StoreFace,    ItemBitType::Face,    "FACE",    "face",    "Store Face"},
});
// clang-format on

static_assert(inKeyOrder<&StoreCategory::state>(categories, static_cast<std::size_t>(StoreHair)),
              "row i must be the category of the i-th store state");

} // namespace

const StoreCategory& storeCategory(FrontEndStates state) {
    // The distance from the first category's state is the row: `StoreHair` gives 0 and `StoreFace`
    // gives 5. For a state outside the six, `at` throws.
    return categories.at(static_cast<int>(state) - static_cast<int>(categories.front().state));
}

void CategoryLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    const StoreCategory& category = storeCategory(screenState);
    CrossPlat::setAnalyticsScreen(category.analyticsName);

    // The order matters: `checkNewItems` marks these rows from the profile, the grid then shows
    // the marks, and only after that may the category's marks be cleared.
    rows = gameApp.storeList(category.bitType);
    checkNewItems();
    updateStoreGrid();
    gameApp.clearAllNewItemsForCategory(category.bitType);

    addHeader(localised(category.nameKey), category.iconWord, storeColours);
    leadBackTo(StoreHome);
}

} // namespace quorrin
