/*
 * Keeps the player's profile: coins, outfit, owned items, marks on new items, lifetime counts and
 * claimed rewards. Values are written to the key-value store, and those that matter most, such as
 * coins and owned items, also go through saveAndBackUp. Coins and the new-item bits have a copy in
 * memory, which is updated together with the stored value. An item type that is not valid reads as
 * 0 and writes nothing.
 */
#include "game/app/GameApp.h"

#include "engine/core/Random.h"
#include "game/app/SaturatedSum.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/GameCenterVantrel.h"

#include <algorithm>

namespace quorrin {
namespace {

constexpr int implausiblePlaceCount = 100000;
constexpr std::array clothingMilestones{1, 5, 10, 20};

// What a claimed follow reward stores in place of its marker
constexpr int lowestClaimMark = 50;
constexpr int highestClaimMark = 100;

} // namespace

void GameApp::addToCoins(int amount) {
    coins = saturatedSum(coins, amount);
    store.setInt(SaveKey::coins, coins);
    // Spending comes in as a negative amount. With -50 the balance falls, but the lifetime total
    // must stay as it is.
    if (amount > 0)
        addToStoredCount(SaveKey::lifetimeCoins, amount);
    saveAndBackUp();
}

void GameApp::saveOutfit() {
    // Only the first categoryCount entries are saved, one for each worn slot, so the order of
    // allBitTypes matters here.
    for (const ItemBitType category : std::span(allBitTypes).first(categoryCount))
        store.setInt(SaveKey::equipped(category), getEquippedItem(category));
    saveAndBackUp();
}

void GameApp::setNewBest(std::string_view key, int value) {
    store.setInt(key, value);
    saveAndBackUp();
}

int GameApp::getLifetimeCombinedRounds() const {
    return saturatedSum(store.getInt(SaveKey::singlePlayerRounds),
                        store.getInt(SaveKey::matchRounds));
}

int GameApp::getLifetimeMulti(int place) const {
    const int count = store.getInt(SaveKey::onlinePlaces.at(place));
    // A stored count of 99999 is returned as it is, while 100000 or more reads as 0. The stored
    // value itself is left alone.
    return count < implausiblePlaceCount ? count : 0;
}

void GameApp::addToLifetimeMulti(int place) {
    addToStoredCount(SaveKey::onlinePlaces.at(place));
    store.flush();
}

void GameApp::setNextVote() {
    store.setInt(SaveKey::weaponVote, SaveKey::voteNotCast + 1);
    store.flush();
}

bool GameApp::hasClaimedFB() const {
    return store.getInt(SaveKey::facebookReward) != SaveKey::facebookUnclaimed;
}

bool GameApp::hasClaimedTW() const {
    return store.getInt(SaveKey::twitterReward) != SaveKey::twitterUnclaimed;
}

void GameApp::claimFB() {
    claimFollowReward(SaveKey::facebookReward);
}

void GameApp::claimTW() {
    claimFollowReward(SaveKey::twitterReward);
}

void GameApp::claimFollowReward(std::string_view key) {
    // The number drawn has no meaning of its own. hasClaimedFB and hasClaimedTW only test that the
    // value differs from the unclaimed marker, so those markers must stay outside the range from
    // lowestClaimMark to highestClaimMark.
    store.setInt(key, engine::randomInt(lowestClaimMark, highestClaimMark));
    addToCoins(followRewardCoins);
}

void GameApp::addToPurchasedClothingItems() {
    const int bought = addToStoredCount(SaveKey::clothingBought);
    for (const int milestone : clothingMilestones) {
        // Milestones passed earlier are posted again with each purchase: the seventh item posts
        // those for 1 and 5.
        if (bought >= milestone)
            gameCenter->postAchievement(configuration::clothingAchievementId(milestone),
                                        GameCenterVantrel::achieved);
    }
}

void GameApp::resetExtraLife() {
    extraLifeOfferAvailable = true;
    savedScore = savedKills = savedRoundCoins = savedCoinBonus = 0;
}

int GameApp::getEquipmentInt(ItemBitType type) const {
    return isValid(type) ? store.getInt(SaveKey::owned(type)) : 0;
}

bool GameApp::addOwnedItem(ItemBitType type, int bit) {
    if (!isValid(type))
        return false;
    // The bit is merged in, so an item owned already changes nothing: 5 | 4 is still 5. The steps
    // after it run all the same.
    store.setInt(SaveKey::owned(type), getEquipmentInt(type) | bit);
    saveAndBackUp();
    populateStoreWithBittype(type);
    removeFromThiefPool(type, bit);
    return true;
}

void GameApp::addNewItem(ItemBitType type, int bit) {
    storeNewItems(type, getNewItemsForCategory(type) | bit);
    store.flush();
}

void GameApp::removeNewItem(ItemBitType type, int bit) {
    // Clears the given bit and keeps the others: 6 with bit 2 removed leaves 4.
    storeNewItems(type, getNewItemsForCategory(type) & ~bit);
    store.flush();
}

void GameApp::clearAllNewItemsForCategory(ItemBitType category) {
    // A category has two fields of bits, and only its main type, which categoryOf maps to itself,
    // is accepted. Passing the second field clears neither.
    if (category == categoryOf(category) && isValid(category)) {
        storeNewItems(category, 0);
        storeNewItems(secondFieldOf(category), 0);
    }
    store.flush();
}

void GameApp::storeNewItems(ItemBitType type, int bits) {
    if (!isValid(type))
        return;
    newItemBits[indexOf(type)] = bits;
    store.setInt(SaveKey::newItems(type), bits);
}

int GameApp::getNewItemsForCategory(ItemBitType type) const {
    return isValid(type) ? newItemBits[indexOf(type)] : 0;
}

bool GameApp::areThereNewItemsInCategory(ItemBitType type) const {
    return getNewItemsForCategory(type) != 0;
}

bool GameApp::areThereNewClothingItems() const {
    return std::ranges::any_of(allBitTypes, [this](ItemBitType type) {
        // Going through categoryOf leaves out the weapon's second field as well as its first.
        return categoryOf(type) != ItemBitType::Weapon && areThereNewItemsInCategory(type);
    });
}

int GameApp::getEquippedItem(ItemBitType type) const {
    // The order must match the index that indexOf gives each category, because the lookup below
    // goes by position. Both fields of a category lead to the same worn item.
    const std::array<int, categoryCount> worn{outfit.hat,
                                              outfit.hair,
                                              outfit.glasses,
                                              outfit.shoes,
                                              outfit.torso,
                                              outfit.face,
                                              static_cast<int>(outfit.weapon)};
    return isValid(type) ? worn[indexOf(categoryOf(type))] : 0;
}

} // namespace quorrin
