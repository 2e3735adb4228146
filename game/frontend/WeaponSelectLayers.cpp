/*
 * Runs the page on which a weapon is chosen and then bought or taken into a round, in three forms
 * that differ only in the values of a Variant. initWithParent fills the rows from a fixed list
 * before the grid is updated. assignBuyLabel sets the button's mode for the selected tile;
 * pressing the button either starts a purchase or saves the weapon and asks for the variant's play
 * state. Rows with reserved indices can stand for a vote or the quests, and are removed once those
 * are done.
 */
#include "game/frontend/WeaponSelectLayers.h"

#include "engine/core/Log.h"
#include "game/app/Colours.h"
#include "game/app/GameApp.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"

namespace quorrin {

using enum FrontEndStates;

namespace {

constexpr int weaponPrice = 500;
constexpr int roundsBeforePromotion = 8;

/// The grid's order. The seasonal weapons are not for sale.
constexpr std::array listedWeapons{
    WeaponId::Pistols,   WeaponId::Paintball,  WeaponId::GoldenPistols, WeaponId::JungleAK,
    WeaponId::M16,       WeaponId::Shotgun,    WeaponId::Rockets,       WeaponId::Uzi,
    WeaponId::Sniper,    WeaponId::AlienRifle, WeaponId::SMG,           WeaponId::Handcannons,
    WeaponId::Slingshot, WeaponId::DMR,        WeaponId::Speargun,      WeaponId::Blunderbuss,
    WeaponId::Sawcannon, WeaponId::Minigun,    WeaponId::Crossbows,     WeaponId::Tommygun,
    WeaponId::Lazorz,    WeaponId::AK47,       WeaponId::Ninjastars,    WeaponId::Magnum,
};

/// The maker's next game, advertised once.
void offerPromotion(FrontEndScene& menu) {
    engine::KeyValueStore& store = GameApp::get().store;
    // Stops on the flag or on too few rounds: 7 rounds return here, 8 go on.
    if (store.getBool(SaveKey::promotionShown) ||
        store.getInt(SaveKey::singlePlayerRounds) < roundsBeforePromotion)
        return;

    const std::string text = localised("NEW_GAME_BODY");
    ZalvoPopup2* popup = queuePopup({.layout = ButtonConfig::YesNo,
                                     .title = text,
                                     .body = text,
                                     .showItem = true,
                                     .itemFrame = "qrn3promo.png",
                                     .onFirst = [&menu] { menu.openOrletLink(); }});
    popup->setNewGamePopup();
    // Set as soon as the popup is queued, whatever the player answers, so that the next call
    // returns early.
    store.setBool(SaveKey::promotionShown, true);
    store.flush();
}

} // namespace

// clang-format off
WeaponSelectSingleLayer::WeaponSelectSingleLayer(FrontEndScene& parent)
    : WeaponSelectSingleLayer(parent, {WeaponSelectSingle, StartRound,
                                       {{74, 241, 65}, {9, 153, 2}},
                                       "single", "Weapon Select Singleplayer"}) {}

// The braced Variant is a temporary. The delegated constructor copies it into the member, from
// which the page later takes its colours, analytics name and play state.
WeaponSelectMultiLayer::WeaponSelectMultiLayer(FrontEndScene& parent)
    : WeaponSelectSingleLayer(parent, {WeaponSelectMulti, StartOnlineMatch,
                                       {Colour::purple, {102, 3, 161}},
                                       "multi", "Weapon Select Multiplayer"}) {}

WeaponSelectBRLayer::WeaponSelectBRLayer(FrontEndScene& parent)
    : WeaponSelectSingleLayer(parent, {WeaponSelectBattleRoyale, StartBattleRoyale,
                                       {Colour::blue, {30, 54, 156}},
                                       "battleRoyal", "Weapon Select BR"}) {}
// clang-format on

WeaponSelectSingleLayer::WeaponSelectSingleLayer(FrontEndScene& parent, const Variant& pageVariant)
    : CustomiseBaseLayer(parent, pageVariant.screenState), variant(pageVariant) {}

void WeaponSelectSingleLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    setAnalyticsScene();
    listWeapons();
    checkNewItems();
    updateStoreGrid();
    setStoreWindowColour(variant.colours.letters);
    addHeader(localised("MODE_SELECT"), variant.iconWord, variant.colours);

    // Back leads to the mode page only on Google and after at least one round. With 0 rounds, or
    // on another platform, it leads to the title.
    const bool hasPlayed = gameApp.store.getInt(SaveKey::singlePlayerRounds) >= 1;
    leadBackTo(hasPlayed && CrossPlat::isGoogle() ? Mode : Title, withinShadow);
    gameApp.playBGM("title", true);
    // The callback captures the menu and not this page, so it does not need the page to be there
    // still when it runs.
    parentScene.whenOnScreen([&menu = parentScene] { offerPromotion(menu); });
}

void WeaponSelectSingleLayer::setAnalyticsScene() {
    CrossPlat::setAnalyticsScreen(variant.analyticsName);
}

void WeaponSelectSingleLayer::listWeapons() {
    const int owned = gameApp.getEquipmentInt(ItemBitType::Weapon);
    for (const WeaponId id : listedWeapons) {
        // Dereferenced unchecked, so findListedWeapon must know each id added to listedWeapons.
        const Weapon& weapon = *findListedWeapon(id);
        const int bit = weapon.ownedBit;
        // An ownedBit of 0 marks a weapon that needs no purchase. Its mask and owned bits are both
        // set to 1, so they match whatever the player has bought. The others carry the saved bits,
        // where a mask of 4 is contained in 6 but not in 3.
        const bool isGiven = bit == 0;
        rows.push_back({.iconPath = "weapons/ICONWEAPON" + std::string(weapon.iconWord) + ".png",
                        .price = weaponPrice,
                        .itemIndex = static_cast<int>(id),
                        .bitMask = isGiven ? 1 : bit,
                        .ownedBits = isGiven ? 1 : owned,
                        .bitType = ItemBitType::Weapon,
                        .priceText = isGiven ? "100" : std::to_string(weaponPrice),
                        .displayName = localised(weapon.nameKey)});
    }
}

// Choosing

void WeaponSelectSingleLayer::assignBuyLabel(const StoreItem* tile) {
    if (!tile) {
        setBuyMode(BuyMode::Hidden);
        return;
    }
    const StoreItemData& item = tile->getItem();
    // Indices 26 to 28 are reserved, so 25 and 29 still count as weapons. For a reserved one the
    // button is hidden and selecting the tile is itself the action: 27 opens the vote and 28 the
    // quests, while 26 does nothing more.
    if (item.itemIndex < comingSoonItem || item.itemIndex > questsItem) {
        setBuyMode(item.isOwned() ? BuyMode::Play : BuyMode::Buy);
        changeHeaderString(item.displayName);
        return;
    }

    setBuyMode(BuyMode::Hidden);
    changeHeaderString(localised("MODE_SELECT"));
    if (item.itemIndex == voteItem)
        askForVote();
    else if (item.itemIndex == questsItem)
        CrossPlat::showOpenQuests();
}

void WeaponSelectSingleLayer::pressedBuyButton() {
    const StoreItemData& row = rows.at(selectedRow);
    if (!row.isOwned()) {
        confirmPurchase(row, "BUY_WEAPON_TITLE", true);
        return;
    }
    // itemIndex holds the WeaponId that listWeapons put there. The outfit is saved before the next
    // state is asked for.
    gameApp.outfit.weapon = static_cast<WeaponId>(row.itemIndex);
    gameApp.saveOutfit();
    askFor(variant.playState);
}

void WeaponSelectSingleLayer::successfulPurchase(const StoreItemData& row) {
    gameApp.achievements.checkFreeItem(static_cast<WeaponId>(row.itemIndex),
                                       AchievementManager::Tier::Bought);
}

// The reserved rows

void WeaponSelectSingleLayer::removeReservedRow(ReservedItem item) {
    removeRow(item);
    // Going from slotsPerPage + 1 rows to slotsPerPage empties the second page, so the view steps
    // back.
    if (rows.size() == slotsPerPage)
        changePageBackward();
}

void WeaponSelectSingleLayer::postQuestsButton() {
    CrossPlat::loadQuests();
    postQuests2(0);
}

void WeaponSelectSingleLayer::postQuests2(float) {
    removeReservedRow(questsItem);
    CrossPlat::showToast(localised("QUEST_ACCEPTED"), true);
    updateStoreGrid();
}

void WeaponSelectSingleLayer::askForVote() {
    // The buttons and the numbers in the body must agree: the first votes for option 1, the
    // nailguns, the second for option 2, the blunderbuss.
    queuePopup({.layout = ButtonConfig::TwoChoices,
                .title = localised("CAST_VOTE_TITLE"),
                .body = localised("CAST_VOTE_BODY") + "\n\n" + localised("NUMBER_1") + ": " +
                        localised("NAILGUNS") + "\n" + localised("NUMBER_2") + ": " +
                        localised("BLUNDERBUSS"),
                .onFirst = whileOpen([this] { votedOption1(); }),
                .onSecond = whileOpen([this] { votedOption2(); })});
}

void WeaponSelectSingleLayer::vote(int option, std::string_view weapon) {
    engine::log("Voted Option %i", option);
    // The event carries the choice as the weapon's word; the option number is only logged.
    CrossPlat::sendAnalyticsEvent("Vote", "NailgunsVSBlunderbuss", weapon, 0);
    postVoting();
}

void WeaponSelectSingleLayer::postVoting() {
    gameApp.setNextVote();
    queuePopup({.title = localised("THANKS_FOR_VOTING_TITLE"),
                .body = localised("THANKS_FOR_VOTING_BODY")});
    removeReservedRow(voteItem);
}

} // namespace quorrin
