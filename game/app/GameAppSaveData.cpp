/*
 * Loads the save into the fields that the game works with, resets it when needed and offers the
 * helpers through which other methods write. initialiseSaveFile is the step that brings memory in
 * line with the store, so a reset without a reload leaves the old values in the fields.
 */
#include "game/app/GameApp.h"

#include "game/app/SaturatedSum.h"
#include "game/bridge/CrossPlat.h"

namespace quorrin {
namespace {

/// More than it takes for the first results panel to offer its video.
constexpr int roundsSinceVideoAtStart = 10;

EquippedItems loadOutfit(const engine::KeyValueStore& store) {
    const auto worn = [&](ItemBitType type) {
        return SaveKey::readInt(store, SaveKey::equipped(type));
    };
    const auto weapon = static_cast<WeaponId>(worn(ItemBitType::Weapon));
    // A stored weapon that cannot be played is replaced by Pistols, so the outfit starts with a
    // usable one.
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
    // The reset comes before anything else is read, so the fields below receive the fresh values.
    // It is told not to reload, since that would call this method again from within itself.
    if (SaveKey::readInt(store, SaveKey::version) == 0)
        resetSaveFile(false);

    // The settings are plain switches in the store, and become a volume of 1 or 0.
    sfxVolume = SaveKey::readBool(store, SaveKey::sfx) ? 1 : 0;
    musicVolume = SaveKey::readBool(store, SaveKey::music) ? 1 : 0;
    outfit = loadOutfit(store);
    for (const ItemBitType type : allBitTypes)
        newItemBits[indexOf(type)] = SaveKey::readInt(store, SaveKey::newItems(type));
    coins = SaveKey::readInt(store, SaveKey::coins);
    store.flush();

    consecutiveGames = 0;
    frontEndStartState = FrontEndStates::Title;
    roundsSinceVideo = roundsSinceVideoAtStart;
}

void GameApp::resetSaveFile(bool reload) {
    SaveKey::writeReset(store);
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

// Returns the new total and does not flush, which is left to a later call.
int GameApp::addToStoredCount(std::string_view key, int amount) {
    const int count = saturatedSum(store.getInt(key), amount);
    store.setInt(key, count);
    return count;
}

} // namespace quorrin
