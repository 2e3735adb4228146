#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// The last page before a round: choose a weapon, then play with it or buy it.
class WeaponSelectSingleLayer : public CustomiseBaseLayer {
public:
    /// Item indices that stand for something other than a weapon. No listed row has one at present.
    enum ReservedItem { comingSoonItem = 26, voteItem, questsItem };

    explicit WeaponSelectSingleLayer(FrontEndScene& parent);

    void setAnalyticsScene();
    void assignBuyLabel(const StoreItem* tile) override;
    void pressedBuyButton() override;
    /// A weapon comes with a piece of costume.
    void successfulPurchase(const StoreItemData& row) override;

    // The host's quests screen has closed.
    void postQuestsButton();
    void postQuests2(float);

    // The vote on the next weapon
    void votedOption1() { vote(1, "NAILGUNS"); }
    void votedOption2() { vote(2, "BLUNDERBUSS"); }
    void postVoting();

protected:
    /// All that the three weapon pages differ in.
    struct Variant {
        FrontEndStates screenState;
        FrontEndStates playState;
        Palette colours;
        const char* iconWord;
        const char* analyticsName;
    };

    WeaponSelectSingleLayer(FrontEndScene& parent, const Variant& pageVariant);
    void initWithParent() override;

private:
    void listWeapons();
    void askForVote();
    void vote(int option, std::string_view weapon);
    void removeReservedRow(ReservedItem item);

    Variant variant;
};

/// The same page before an online match.
class WeaponSelectMultiLayer : public WeaponSelectSingleLayer {
public:
    explicit WeaponSelectMultiLayer(FrontEndScene& parent);
};

/// The same page before a battle royale.
class WeaponSelectBRLayer : public WeaponSelectSingleLayer {
public:
    explicit WeaponSelectBRLayer(FrontEndScene& parent);
};

} // namespace quorrin
