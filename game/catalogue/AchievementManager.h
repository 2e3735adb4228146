#pragma once

#include "game/catalogue/StoreItemData.h"
#include "game/catalogue/Weapons.h"

#include <string>
#include <string_view>

namespace quorrin {

class GameApp;

/// Reports the weapons' achievements and hands out the items that cannot be bought.
class AchievementManager {
public:
    /// How a weapon's free item is earned. The last two give the same item in different words.
    enum class Tier { HighScore, TwoInARow, Bought, Unlocked };
    enum class Achievement { HighScore, TwoInARow };

    explicit AchievementManager(GameApp& app) : app(app) {}
    /// The running application's.
    static AchievementManager& getInstance();

    /// Expects `GameApp::consecutiveGames` to count the round that has just ended.
    void checkAchievementsForGameover(WeaponId weapon, int score);
    /// Gives the weapon's item of that tier, if there is one and it is not owned yet.
    void checkFreeItem(WeaponId weapon, Tier tier);
    /// Gives the hats that a place in a battle royale earns and that are not owned yet.
    void checkBRResult(int place);

    /// Announces the item in a popup, and makes it owned and new. Does not test ownership.
    void awardItem(std::string title, std::string body, std::string iconPath, std::string itemName,
                   ItemBitType bitType, int bitMask);

    /// A single space where the weapon has no such achievement.
    static std::string_view getAchievementID(WeaponId weapon, Achievement which);

private:
    void awardCostume(std::string_view nameKey, std::string_view titleKey, std::string body);

    GameApp& app;
};

} // namespace quorrin
