/*
 * Offers coins for following the maker on two networks. initWithParent lists the offers not yet
 * claimed as grid rows; the buy button asks with a popup, accepting pays and opens the network's
 * page, and a timed call confirms the gift and removes the row. Each step is written once and
 * takes an Offer record, while thin methods for each network supply the record where a callback
 * has no room for it. The claimed flags are kept by GameApp, not by the page.
 */
#include "game/frontend/CustomiseIAPLayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"

#include <functional>

namespace quorrin {
namespace {

constexpr float confirmationDelay = 2;
constexpr int offerPrice = 30; ///< Never shown or charged.
constexpr auto noCategory = static_cast<ItemBitType>(-1);

} // namespace

// Holds everything that differs between the two offers. The address is a function, so it is read
// at claim time and not while these static records are initialised.
struct CustomiseIAPLayer::Offer {
    OfferItem item;
    const char* network;
    const char* iconPath;
    const char* questionKey;
    const char* confirmationKey;
    std::string_view (*address)();
    void (CustomiseIAPLayer::*accept)();
    void (CustomiseIAPLayer::*confirm)(float);
};

// clang-format off
const CustomiseIAPLayer::Offer CustomiseIAPLayer::facebook{
    facebookItem, "Facebook", "IAP/ICONIAPfacebook.png", "FB_OFFER_BODY", "FB_COINS_BODY",
    configuration::facebookPage, &CustomiseIAPLayer::claimFB, &CustomiseIAPLayer::postFBclaim};

const CustomiseIAPLayer::Offer CustomiseIAPLayer::twitter{
    twitterItem,  "Twitter",  "IAP/ICONIAPtwitter.png",  "TW_OFFER_BODY", "TW_COINS_BODY",
    configuration::twitterPage,  &CustomiseIAPLayer::claimTW, &CustomiseIAPLayer::postTWclaim};
// clang-format on

void CustomiseIAPLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    CrossPlat::setAnalyticsScreen("Store IAP");
    engine::log(CrossPlat::isParvenkoOut() ? "Special inactive" : "Special active");

    for (StoreItem* tile : tiles)
        tile->setIsIAP(true);
    for (const Offer* offer : {&facebook, &twitter}) {
        if (isOpen(*offer))
            rows.push_back({.iconPath = offer->iconPath,
                            .price = offerPrice,
                            .itemIndex = offer->item,
                            .bitMask = 1,
                            .bitType = noCategory,
                            .displayName = StoreItem::freeCoins});
    }
    updateStoreGrid();

    addHeader(localised("GET_COINS"), "getCoins", storeColours);
    leadBackTo(FrontEndStates::StoreHome);
    gameApp.playBGM("store", true);
}

bool CustomiseIAPLayer::isOpen(const Offer& offer) const {
    return offer.item == facebookItem ? !gameApp.hasClaimedFB() : !gameApp.hasClaimedTW();
}

void CustomiseIAPLayer::assignBuyLabel(const StoreItem* tile) {
    setBuyMode(tile ? BuyMode::Play : BuyMode::Hidden);
}

void CustomiseIAPLayer::pressedBuyButton() {
    // A claimed offer stays in the grid until it has been confirmed.
    const int item = rows.at(selectedRow).itemIndex;
    // Both tests matter: in the two seconds between claim and confirmation the row can still be
    // selected, and isOpen keeps a second press from asking again.
    if (item == facebookItem && isOpen(facebook))
        FBofferPopup();
    else if (item == twitterItem && isOpen(twitter))
        TWofferPopup();
}

void CustomiseIAPLayer::offerPopup(const Offer& offer) {
    queuePopup({.layout = ButtonConfig::YesNo,
                .title = localised("COIN_OFFER_TITLE"),
                .body = localised(offer.questionKey),
                .onFirst = whileOpen(std::bind_front(offer.accept, this))});
}

// The claim reaches GameApp before the page opens, since opening it may send the application to
// the background.
void CustomiseIAPLayer::claim(const Offer& offer) {
    if (offer.item == facebookItem)
        gameApp.claimFB();
    else
        gameApp.claimTW();
    engine::Engine::get().openUrl(std::string(offer.address()));
    scheduleOnce(offer.confirm, confirmationDelay);
    CrossPlat::sendAnalyticsEvent("StorePurchase", "FreeCoins", offer.network,
                                  GameApp::followRewardCoins);
}

// Pays nothing, as claim has already done so; it tells the player and brings the page up to date.
// The coin label is refreshed here because claim leaves the old total on show.
void CustomiseIAPLayer::postClaim(const Offer& offer) {
    queuePopup({.title = localised("GOT_COINS_TITLE"), .body = localised(offer.confirmationKey)});
    gameApp.playSfx("coinsAwarded");
    parentScene.updateCoinsLabel();
    removeRow(offer.item);
}

} // namespace quorrin
