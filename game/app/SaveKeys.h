#pragma once

#include "game/catalogue/ItemBitType.h"
#include "game/catalogue/Weapons.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class KeyValueStore;
}

/// The keys of the player's profile in the key-value store. `schema()` gives the type of each, what
/// a reset writes and what an absent one reads as.
namespace quorrin::SaveKey {

inline constexpr auto version = "v1"; ///< 0 on a fresh install.
inline constexpr int currentVersion = 400;
inline constexpr auto weaponVote = "v2"; ///< Above `voteNotCast` once the player has voted.
inline constexpr int voteNotCast = 33;

// Booleans
inline constexpr auto sfx = "sfx";
inline constexpr auto music = "music";
inline constexpr auto alerts = "alerts";
inline constexpr auto shareReminderShown = "shareRemind";
inline constexpr auto promotionShown = "QRN3launch";
inline constexpr auto smallGifts = "st10";

inline constexpr auto specialEvent = "SE"; ///< Written by the host too.
inline constexpr auto coins = "c1";
inline constexpr auto clothingBought = "c4";

// The coins for following the maker. Any value but the key's marker means claimed.
inline constexpr auto facebookReward = "of1";
inline constexpr int facebookUnclaimed = 48213;
inline constexpr auto twitterReward = "of2";
inline constexpr int twitterUnclaimed = 71954;

// Statistics
inline constexpr auto lifetimeKills = "l1";
inline constexpr auto singlePlayerRounds = "l2";
inline constexpr auto matchRounds = "l3";
inline constexpr auto roundsLostByMisses = "l4";
inline constexpr auto roundsLostByShots = "l5";
inline constexpr auto lifetimeCoins = "l6";
inline constexpr std::array onlinePlaces{"l8", "l9", "l10", "l11"}; ///< First to fourth.
inline constexpr auto giftsClaimed = "l12";
inline constexpr auto battleRoyalesPlayed = "l13";
inline constexpr auto bestBattleRoyalePlace = "l14"; ///< 99 when absent.
inline constexpr auto lastBattleRoyalePlace = "l15"; ///< 99 when absent.

// The reward clocks. Times are texts of decimal seconds.
inline constexpr auto giftClaimTime = "st7";
inline constexpr auto giftWait = "st8";
inline constexpr auto streakClaimTime = "st11";
inline constexpr auto streakDays = "st12";
inline constexpr auto streakInternetTime = "st15";

// The kill-reward bar
inline constexpr auto killRewardLevel = "st13";
inline constexpr auto killRewardProgress = "st14";
inline constexpr auto onlineKillRewardProgress = "st16";
inline constexpr auto onlineKillRewardLevel = "st17";

// Written for a new profile, and otherwise unused.
inline constexpr std::array reservedCounts{"c2", "c3"};
inline constexpr std::array bonusRoundTimes{"st1", "st2", "st3", "st4"};
inline constexpr auto bonusRoundWait = "st5";

// These three take a valid code.
std::string owned(ItemBitType type);
std::string newItems(ItemBitType type);
std::string equipped(ItemBitType type);

std::string bestScore(WeaponId weapon);

// The schema

enum class Type { Int, Bool, Text };
using Value = std::variant<int, bool, std::string_view>;

/// One key, or a family of keys that differ only in a number ("o1" to "o14").
struct Field {
    std::string_view key; ///< Of a family, what comes before the number.
    Type type;
    /// What a read of the absent key gives. None where the reader decodes the stored value and
    /// gives an absent key a meaning of its own, which the note tells.
    std::optional<Value> absent;
    /// What a reset writes; none for a key that a reset leaves absent.
    std::optional<Value> reset = std::nullopt;
    /// A family's numbers run from `first` to `last`; both are 0 for a single key.
    int first = 0;
    int last = 0;
    std::string_view note = {};
};

/// A row for every key of the profile. The order means nothing.
std::span<const Field> schema();

/// Null for a key outside the schema. A member of a family finds the family's row.
const Field* fieldOf(std::string_view key);

/// Every key of the schema, with the families spelt out.
std::vector<std::string> allKeys();

/// Writes what a reset writes, without a flush.
void writeReset(engine::KeyValueStore& store);

/// Read with the schema's absent value, which the key must have.
int readInt(const engine::KeyValueStore& store, std::string_view key);
bool readBool(const engine::KeyValueStore& store, std::string_view key);

} // namespace quorrin::SaveKey
