/*
 * Names weapons and awards a random gun that the player does not own. hasGunsLeftToUnlock rebuilds
 * awardableGunIds and has to run first, because awardRandomGun draws from that list and does
 * nothing when it is empty.
 */
#include "game/app/GameApp.h"

#include "game/app/RandomPick.h"
#include "game/app/UpCalls.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"

namespace quorrin {

std::string GameApp::getModeName(NameForm form, WeaponId id) const {
    return weaponName(id == WeaponId::Equipped ? outfit.weapon : id, form);
}

bool GameApp::hasGunsLeftToUnlock() {
    awardableGunIds.clear();
    for (const Weapon& weapon : weapons()) {
        // Weapons with no owned bit are left out, as there would be nothing to record for them.
        if (weapon.ownedBit != 0 && !owns(ItemBitType::Weapon, weapon.ownedBit))
            awardableGunIds.push_back(weapon.id);
    }
    return !awardableGunIds.empty();
}

void GameApp::awardNewRandomGun() {
    awardRandomGun(true);
}

void GameApp::awardRandomGun(bool leadsOn) {
    if (awardableGunIds.empty())
        return;
    const WeaponId gun = randomPick(awardableGunIds);
    const int bit = getBitForWeapon(gun);
    // The list may date from before another award, so ownership is checked again.
    if (owns(ItemBitType::Weapon, bit) || (leadsOn && !currentLayer()))
        return;

    achievements.awardItem(localised("DAILY_STREAK_REWARD"), localised("STREAK_PLAYED_5"),
                           "weapons/ICONWEAPON" + getModeName(NameForm::LowerFirst, gun) + ".png",
                           localised(getModeName(NameForm::UpperCase, gun) + "_CAPS"),
                           ItemBitType::Weapon, bit);
    achievements.checkFreeItem(gun, AchievementManager::Tier::Unlocked);
    // The callback goes on the last popup in the queue, so that the scene change comes after the
    // others.
    if (ZalvoPopup2* last = getLastPopup(); last && leadsOn) {
        last->setCallback(upcall::attemptSceneChange);
        last->retagSingleButton();
    }
}

} // namespace quorrin
