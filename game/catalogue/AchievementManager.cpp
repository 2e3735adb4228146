/*
 * Decides which achievements and free costume items a finished round or a battle royale place has
 * earned. Constant tables link each weapon tier and each place to an item and its texts. Both
 * paths end in the same costume step, which looks the item up and stops if it is unknown or
 * already owned. Only then is a popup queued and the item recorded as owned and new, so repeating
 * a check does not award an item twice.
 */
#include "game/catalogue/AchievementManager.h"

#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"
#include "game/app/MatchRules.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/catalogue/Costumes.h"

#include <algorithm>

namespace quorrin {
namespace {

// The score itself counts, so exactly 1500 is enough. The number is also part of the text key
// SCORED_1500, so the two belong together.
constexpr int highScore = 1500;
constexpr int roundsInARow = 2;

using Tier = AchievementManager::Tier;

struct TierAward {
    Tier tier;
    // Points to the field of the weapon's row that names the item, so one piece of code serves all
    // tiers.
    std::string_view Weapon::*item;
    std::string_view titleKey;
    std::string_view bodyKey; ///< Takes the weapon's word.
};

struct PlacePrize {
    // The last place that still earns the prize, itself included.
    int worstPlace;
    std::string_view item;
    std::string_view bodyKey;
};

// clang-format off
constexpr std::array tierAwards{
    TierAward{Tier::HighScore, &Weapon::scoreItem,  "ACHIEVEMENT_ITEM", "SCORED_1500"},
    TierAward{Tier::TwoInARow, &Weapon::repeatItem, "ACHIEVEMENT_ITEM", "PLAYED_2"},
    TierAward{Tier::Bought,    &Weapon::bonusItem,  "BONUS_ITEM",       "PURCHASED_MODE_FORMATTED"},
    TierAward{Tier::Unlocked,  &Weapon::bonusItem,  "BONUS_ITEM",       "UNLOCKED_WEAPON_FORMATTED"},
};

constexpr std::array placePrizes{
    PlacePrize{ 1, "HAT_BR_CROWN",    "BR_PRIZEFIRSTPLACE"},
    PlacePrize{20, "HAT_BR_HEADBAND", "BR_PRIZETWENTIETHPLACE"},
    PlacePrize{50, "HAT_BR_CAP",      "BR_PRIZEFIFTIETHPLACE"},
};
// clang-format on

static_assert(inKeyOrder<&TierAward::tier>(tierAwards), "row i must be the award of tier i");
static_assert(std::ranges::is_sorted(placePrizes, {}, &PlacePrize::worstPlace),
              "the best place's prize comes first");

/// One item has a longer name as an award than on its tile.
std::string_view awardNameKey(std::string_view nameKey) {
    // Changes the displayed name only; the costume is still looked up by its original key.
    return nameKey == "TORSO_METEOR" ? "TORSO_METEORSHOULDERS" : nameKey;
}

} // namespace

AchievementManager& AchievementManager::getInstance() {
    return GameApp::get().achievements;
}

void AchievementManager::checkAchievementsForGameover(WeaponId weapon, int score) {
    // The two tests are independent, so one round can pass both. Achievements are posted again
    // whenever a test passes, whereas items are given once.
    if (score >= highScore) {
        app.gameCenter->postAchievement(getAchievementID(weapon, Achievement::HighScore),
                                        GameCenterVantrel::achieved);
        checkFreeItem(weapon, Tier::HighScore);
    }
    if (app.consecutiveGames >= roundsInARow) {
        app.gameCenter->postAchievement(getAchievementID(weapon, Achievement::TwoInARow),
                                        GameCenterVantrel::achieved);
        checkFreeItem(weapon, Tier::TwoInARow);
        checkFreeItem(weapon, Tier::Bought);
    }
}

void AchievementManager::checkFreeItem(WeaponId weapon, Tier tier) {
    const Weapon* row = findWeapon(weapon);
    const auto tierIndex = static_cast<std::size_t>(tier);
    // An unknown weapon or a tier outside the table earns nothing, and the table is indexed only
    // after this test.
    if (!row || tierIndex >= tierAwards.size())
        return;
    const TierAward& award = tierAwards[tierIndex];
    // The weapon's word is localised first and then set into the localised body.
    awardCostume(
        row->*award.item, award.titleKey,
        localised(award.bodyKey, localised(configuration::wordKey(static_cast<int>(weapon)))));
}

void AchievementManager::checkBRResult(int place) {
    // Places below 1 must be stopped here, since 0 would pass every comparison in the loop and win
    // all the prizes.
    if (place < 1 || place > match_rules::fullField) {
        engine::warn("checkBRResult: %i is no place in the field", place);
        return;
    }
    // Does not stop at the first match, because a good place earns the lesser prizes too: place 1
    // gets all three hats, place 20 the headband and the cap, place 21 only the cap, and place 51
    // none.
    for (const PlacePrize& prize : placePrizes) {
        if (place <= prize.worstPlace)
            awardCostume(prize.item, "BONUS_ITEM", localised(prize.bodyKey));
    }
}

void AchievementManager::awardCostume(std::string_view nameKey, std::string_view titleKey,
                                      std::string body) {
    const auto [table, row] = findCostume(nameKey);
    // The row is tested first, so the table is used only for a costume that was found. Ownership
    // is one bit, given by a bit type and a mask.
    if (!row || app.owns(table->bitType(*row), row->bitMask()))
        return;
    awardItem(localised(titleKey), std::move(body), table->iconPath(*row),
              localised(awardNameKey(nameKey)), table->bitType(*row), row->bitMask());
}

void AchievementManager::awardItem(std::string title, std::string body, std::string iconPath,
                                   std::string itemName, ItemBitType bitType, int bitMask) {
    // The texts are moved into the popup and must not be read afterwards; recording the item needs
    // only its type and mask.
    queuePopup({.title = std::move(title),
                .body = std::move(body),
                .showItem = true,
                .itemFrame = std::move(iconPath),
                .itemText = std::move(itemName),
                .wrap = false,
                .awardsItem = true});
    app.addOwnedItem(bitType, bitMask);
    app.addNewItem(bitType, bitMask);
}

std::string_view AchievementManager::getAchievementID(WeaponId weapon, Achievement which) {
    switch (which) {
    case Achievement::HighScore:
        return configuration::scoreAchievementId(static_cast<int>(weapon));
    case Achievement::TwoInARow:
        return configuration::inARowAchievementId(static_cast<int>(weapon));
    }
    // Both enumerators return above, so only a value outside the enum gets here.
    return " ";
}

} // namespace quorrin
