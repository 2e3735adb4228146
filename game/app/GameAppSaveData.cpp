#include "game/app/GameApp.h"

#include "game/app/SaturatedSum.h"
#include "game/bridge/CrossPlat.h"

namespace quorrin {
namespace {

constexpr int firstSpecialEvent = 7439;
constexpr int weaponsWithResetScore = 10;
/// More than it takes for the first results panel to offer its video.
constexpr int roundsSinceVideoAtStart = 10;

EquippedItems loadOutfit(const engine::KeyValueStore& store) {
    const auto worn = [&](ItemBitType type) { return store.getInt(SaveKey::equipped(type)); };
    const auto weapon = static_cast<WeaponId>(worn(ItemBitType::Weapon));
    return {.shoes = worn(ItemBitType::Shoes),
            .glasses = worn(ItemBitType::Glasses),
            .face = worn(ItemBitType::Face),
            .hair = worn(ItemBitType::Hair),
            .hat = worn(ItemBitType::Hats),
            .torso = worn(ItemBitType::Torso),
            .weapon = isPlayable(weapon) ? weapon : WeaponId::Pistols};
}

} // namespace

void GameApp::initialiseSaveFile() {
    if (store.getInt(SaveKey::version) == 0)
        resetSaveFile(false);

    sfxVolume = store.getBool(SaveKey::sfx, true) ? 1 : 0;
    musicVolume = store.getBool(SaveKey::music, true) ? 1 : 0;
    outfit = loadOutfit(store);
    for (const ItemBitType type : allBitTypes)
        newItemBits[indexOf(type)] = store.getInt(SaveKey::newItems(type));
    coins = store.getInt(SaveKey::coins);
    store.flush();

    consecutiveGames = 0;
    frontEndStartState = FrontEndStates::Title;
    roundsSinceVideo = roundsSinceVideoAtStart;
}

void GameApp::resetSaveFile(bool reload) {
    store.setBool(SaveKey::sfx, true);
    store.setBool(SaveKey::music, true);
    store.setBool(SaveKey::alerts, false);

    for (const Weapon& weapon : weapons().first(weaponsWithResetScore))
        store.setInt(SaveKey::bestScore(weapon.id), 0);
    for (const ItemBitType type : allBitTypes) {
        store.setInt(SaveKey::equipped(type), 0);
        store.setInt(SaveKey::owned(type), 0);
        store.setInt(SaveKey::newItems(type), 0);
    }
    store.setInt(SaveKey::coins, 0);
    store.setInt(SaveKey::clothingBought, 0);
    store.setInt(SaveKey::facebookReward, SaveKey::facebookUnclaimed);
    store.setInt(SaveKey::twitterReward, SaveKey::twitterUnclaimed);

    for (const char* key : SaveKey::reservedCounts)
        store.setInt(key, 0);
    for (const char* key : SaveKey::bonusRoundTimes)
        store.setString(key, "0");
    store.setInt(SaveKey::bonusRoundWait, 0);

    store.setInt(SaveKey::version, SaveKey::currentVersion);
    store.setInt(SaveKey::weaponVote, SaveKey::voteNotCast);
    store.setInt(SaveKey::specialEvent, firstSpecialEvent);
    saveAndBackUp();

    if (reload)
        initialiseSaveFile();
}

void GameApp::xmas7UpdateSetting() {
    for (const ItemBitType category : clothingCategories)
        clearAllNewItemsForCategory(category);
    store.setInt(SaveKey::version, SaveKey::currentVersion);
    store.flush();
}

void GameApp::googleBackup() {
    if (CrossPlat::isGoogle())
        CrossPlat::requestBackup();
}

void GameApp::saveAndBackUp() {
    store.flush();
    googleBackup();
}

int GameApp::addToStoredCount(std::string_view key, int amount) {
    const int count = saturatedSum(store.getInt(key), amount);
    store.setInt(key, count);
    return count;
}

} // namespace quorrin
