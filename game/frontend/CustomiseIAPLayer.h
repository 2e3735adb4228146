#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// The coin page: a few coins, once each, for following the maker on two social networks.
class CustomiseIAPLayer : public CustomiseBaseLayer {
public:
    /// The offers' item indices.
    enum OfferItem { facebookItem = 6, twitterItem };

    explicit CustomiseIAPLayer(FrontEndScene& parent)
        : CustomiseBaseLayer(parent, FrontEndStates::Coins) {}

    void assignBuyLabel(const StoreItem* tile) override;
    void pressedBuyButton() override;

    // Asking, paying, and confirming once the player is back from the network's page
    void FBofferPopup() { offerPopup(facebook); }
    void TWofferPopup() { offerPopup(twitter); }
    void claimFB() { claim(facebook); }
    void claimTW() { claim(twitter); }
    void postFBclaim(float) { postClaim(facebook); }
    void postTWclaim(float) { postClaim(twitter); }

protected:
    void initWithParent() override;

private:
    struct Offer;
    static const Offer facebook;
    static const Offer twitter;

    bool isOpen(const Offer& offer) const;
    void offerPopup(const Offer& offer);
    void claim(const Offer& offer);
    void postClaim(const Offer& offer);
};

} // namespace quorrin
