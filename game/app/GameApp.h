#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "game/app/EquippedItems.h"
#include "game/app/FrontEndStates.h"
#include "game/app/SaveKeys.h"
#include "game/catalogue/AchievementManager.h"
#include "game/catalogue/StoreItemData.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct SkeletonData;
}

namespace quorrin {

class BgLayerColor;
class CrossPlat;
class GameCenterVantrel;
class OptionsPopulator;
class ZalvoPopup2;

/// The one application object: the player's profile, the catalogue, sound, the timed rewards, the
/// popup queue, and whatever one scene hands to the next. Each group of operations has its own
/// source file. Game thread only, except where a comment says "any thread".
class GameApp : public engine::Application {
public:
    using ItemList = std::vector<StoreItemData>;

    GameApp();
    ~GameApp() override;
    static GameApp& get();

    // The engine's callbacks
    void setGlContextAttributes() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    /// A finger key shoots at its panel while a round takes taps, and touches nothing elsewhere.
    std::optional<engine::Vec2> fingerKeyPoint(int finger) const override;

    // The screen and the language
    bool isiPadAspect() const;
    bool is169Aspect() const; ///< With or without a status bar.
    bool is169AspectWithStatusBar() const;
    bool isWideScreenButNotXAspect() const;
    bool isXAspect() const; ///< Twice as wide as tall, or wider.
    /// Either of the two shapes that get the wide layouts.
    bool isWideLayout() const { return is169Aspect() || isXAspect(); }
    bool is6Plus() const { return sixPlusAssets; }
    bool isChinese() const;

    // Save data
    void initialiseSaveFile();
    void resetSaveFile(bool reload);
    /// Brings a profile of an older version up to date.
    void xmas7UpdateSetting();
    void googleBackup();
    /// Adds to a stored integer, without flushing, and returns the sum.
    int addToStoredCount(std::string_view key, int amount = 1);
    /// The save has begun to fail: the player hears of it once, on the menu, where no round can be
    /// lost to a popup, and the store goes on trying at every change.
    void saveCannotBeWritten();
    /// Shows that notice if one is due and the menu is on show. When the save could not be opened
    /// at all, the notice says why instead, and closing it ends the game.
    void showSaveNotice();

    // The profile. Every change is saved at once.
    /// A negative amount pays a price, which the caller has checked.
    void addToCoins(int amount);
    void saveOutfit();
    void setNewBest(std::string_view key, int value);
    int getLifetimeCombinedRounds() const;
    /// How often an online match ended in that place, 0 being the first.
    int getLifetimeMulti(int place) const;
    void addToLifetimeMulti(int place);
    void setNextVote();
    bool hasClaimedFB() const;
    bool hasClaimedTW() const;
    static constexpr int followRewardCoins = 25;
    void claimFB();
    void claimTW();
    /// Saved by the payment that follows it.
    void addToPurchasedClothingItems();
    void resetExtraLife();

    // Owned, new and worn items. An invalid code reads as 0 and changes nothing.
    /// The field of owned bits.
    int getEquipmentInt(ItemBitType type) const;
    bool owns(ItemBitType type, int bit) const { return (getEquipmentInt(type) & bit) != 0; }
    bool addOwnedItem(ItemBitType type, int bit);
    void addNewItem(ItemBitType type, int bit);
    void removeNewItem(ItemBitType type, int bit);
    /// The field of new-item bits.
    int getNewItemsForCategory(ItemBitType type) const;
    bool areThereNewItemsInCategory(ItemBitType type) const;
    bool areThereNewClothingItems() const;
    /// Clears both fields; takes the code of the first.
    void clearAllNewItemsForCategory(ItemBitType category);
    int getEquippedItem(ItemBitType type) const;

    // The catalogue. Each builder makes its list anew from what the profile owns.
    void populateStore();
    const ItemList& populateStoreHair();
    const ItemList& populateStoreHats();
    const ItemList& populateStoreTorso();
    const ItemList& populateStoreFaces();
    const ItemList& populateStoreGlasses();
    const ItemList& populateStoreShoes();
    const ItemList& populateStoreWeapons();
    void populateStoreWithBittype(ItemBitType type);
    /// The list of a valid code's category.
    ItemList& storeList(ItemBitType type);
    static std::string_view getItemTypeName(ItemBitType type);

    // The pools of items that can be won. A draw leaves its item in the pool, and gives nothing
    // from an empty one.
    void populateThiefPool();
    std::optional<StoreItemData> awardThiefItem() const;
    std::optional<StoreItemData> awardRareThiefItem() const;
    void removeFromThiefPool(ItemBitType type, int bitMask);

    // Weapons
    std::string getModeName(NameForm form, WeaponId id = WeaponId::Equipped) const;
    /// Also lists them, for `awardNewRandomGun` to draw from.
    bool hasGunsLeftToUnlock();
    void awardNewRandomGun();

    // Sound. A name stands for its MP3 file.
    /// The title and store tunes play on when they are asked for again.
    void playBGM(std::string_view name, bool loop);
    void stopBGM();
    void turnBGMOff() { setMusicVolume(0); }
    void turnBGMOn() { setMusicVolume(1); }
    void playSfx(std::string_view name);
    void preloadSfx(std::string_view name);
    void loadGameSounds();

    // Skeletons, read at `uiScale`, and scenery
    /// Null when the file cannot be read.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData(std::string_view jsonFile,
                                                                std::string_view atlasFile);
    void preloadSkeletons();
    void purgeEnemySkeletonData();
    /// Covers the screen with the image, outward from the centre.
    BgLayerColor* createTiledBgSprite(std::string_view imageFile) const;

    // The free gift
    /// Also works out `freeGiftSecondsLeft`. Any thread.
    bool hasFreeGift();
    /// Does not test whether the gift is due.
    void claimFreeGift();
    int getWaitTimeFreeGift() const;
    void incrementWaitTimeFreeGift();
    /// `freeGiftSecondsLeft` in whole minutes or hours, rounded up.
    std::string getFreeGiftTimeString() const;

    // The daily streak. Either clock can make a day due; only its claim takes that back.
    void checkDailyStreak();
    void compareInternetTime(std::int64_t internetSeconds);
    std::int64_t getSavedInternetTime() const;
    bool hasDailyStreak() const { return dailyStreakAvailable; } ///< Any thread.
    void claimStreak();
    /// With `animate` it stamps in the reward of `day` (1 to 5), and pays it.
    void showStreakPanel(engine::Node& parent, int day, bool animate);
    void closeStreakPanel();
    /// For a day-five panel that has gone unclosed, such as with its scene. The gun is announced in
    /// whichever layer runs by then.
    void payLostStreakGun();
    void finishedDailyStreak();

    // Rewards that a video doubles, and the videos' results
    /// For coins that are already paid.
    void showGiftPopup(int amount, bool isStreak);
    /// Pays the coins.
    void showKillRewardCoinPopup(int amount);
    void showSetAlertsPopup();
    void watchedGiftRV();
    void watchedExpRV();
    void watchedExtraLifeRV();
    /// Lets the sound and whatever waited for a doubling video go on, without a reward.
    void rewardedVideoFailed();

    // The popup queue of the running scene; `queuePopup` builds a popup and adds it.
    /// The running scene's game layer, else its front-end layer, else null.
    engine::Node* currentLayer() const;
    void addPopupToQueue(ZalvoPopup2* popup);
    /// Moves a queued popup to the head of the queue and shows it; the one on show waits behind it,
    /// hidden, even when its button has been pressed.
    void showPopupFirst(ZalvoPopup2* popup);
    void processPopupQueue();
    ZalvoPopup2* getTopPopup() const;
    ZalvoPopup2* getLastPopup() const;
    void popupClosed(ZalvoPopup2* popup);
    /// The streak panel counts as a popup.
    bool isShowingPopup() const;
    /// What the back key does.
    void closeTopPopup();

    // Services. The first two exist from the start, the others once the game has launched.
    engine::KeyValueStore& store;
    AchievementManager achievements{*this};
    std::unique_ptr<CrossPlat> crossPlat;
    std::unique_ptr<GameCenterVantrel> gameCenter;
    std::unique_ptr<OptionsPopulator> optionsPopulator;

    // Fixed at start-up
    engine::Size winSize;
    float aspectRatio = 1;
    float uiScale = 1; ///< From the size at which things are drawn to their size on this screen.
    bool useTtfFont = false;
    bool isJapanese = false;
    bool notificationsPermitted = true;

    // The profile's mirror
    int coins = 0;
    EquippedItems outfit;
    float musicVolume = 1;
    float sfxVolume = 1;

    // The catalogue, in the order of the store's grid
    ItemList storeHats, storeHair, storeTorso, storeFaces, storeGlasses, storeShoes, storeWeapons;
    ItemList thiefPool, rareThiefPool;

    // What one scene hands to the next
    FrontEndStates frontEndStartState = FrontEndStates::Title;
    bool showTutorial = false;
    bool onlineMatchNext = false;
    bool showOfflineMessage = false;
    bool saveNoticeDue = false;
    int consecutiveGames = 0;
    int roundsSinceVideo = 0;
    std::vector<std::string> brOptionsVec; ///< Empty until the first battle royale.

    // The extra life, and what a round carries into it
    bool extraLifeOfferAvailable = true;
    int savedScore = 0;
    int savedKills = 0;
    int savedRoundCoins = 0;
    int savedCoinBonus = 0;

    // A bonus round pays double coins and cannot be restarted. Nothing makes one due at present.
    bool bonusRoundReady = false;
    bool showPostBonusPopup = false;

    // The rewards. The times are those of the last check, and any thread may read them.
    static constexpr std::int64_t noTimeKnown = -1;
    std::atomic<std::int64_t> freeGiftSecondsLeft = noTimeKnown;
    std::atomic<std::int64_t> streakSecondsLeft = noTimeKnown;
    int pendingRewardCoins = 0;           ///< What a doubling video would pay again.
    engine::Weak<engine::Node> openPanel; ///< The streak panel, for as long as it is there.

private:
    enum class MusicKind { Other, Title, Store };
    enum class DoublingVideo { None, Gift, Streak, KillReward };

    struct CachedSkeleton {
        std::string jsonFile;
        std::shared_ptr<const engine::SkeletonData> data;
    };

    void applyScreenProfile();
    void readLanguage();
    void saveAndBackUp();
    void storeNewItems(ItemBitType type, int bits);
    void claimFollowReward(std::string_view key);
    void setMusicVolume(float volume);
    bool hasClaimedOnlyFirstGift() const;
    void applyStreakWait(std::int64_t secondsLeft);
    /// With `leadsOn`, only into a layer, and its last popup continues the round's scene change.
    void awardRandomGun(bool leadsOn);
    std::function<void()> videoStarter(DoublingVideo video);
    std::function<void()> alertsQuestionIfDue();
    void payRewardAgain();

    bool sixPlusAssets = false;
    std::array<int, bitTypeCount> newItemBits{}; ///< By `ItemBitType`.
    engine::SoundId currentMusicId = engine::noSound;
    MusicKind currentMusicKind = MusicKind::Other;
    std::vector<CachedSkeleton> skeletonCache;
    std::vector<WeaponId> awardableGunIds;
    std::atomic<bool> dailyStreakAvailable = false;
    bool streakRewardIsGun = false;
    bool lastGiftWasStreak = false;
    DoublingVideo runningVideo = DoublingVideo::None;
};

} // namespace quorrin
