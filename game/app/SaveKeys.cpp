/*
 * Holds one table of the profile's keys, built at compile time, from which lookups, resets and
 * default values are all served. The builders at the top of the public part spell the keys of the
 * numbered families, and `names` recognises them again. Two static checks guard the table: values
 * fit their row's type, and no key stands in two rows. A key without a row reads as 0 or false
 * when absent, and no reset writes it.
 */
#include "game/app/SaveKeys.h"

#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <charconv>

namespace quorrin::SaveKey {
namespace {

std::string keyOf(char family, ItemBitType type) {
    // The position is the type's index and the value is the number in its key, so index 1 gives
    // "o6" and index 5 gives "o2". The order is part of the saved format: changing it would make
    // existing profiles read the wrong items. `at` throws for an index outside the table.
    constexpr std::array<int, bitTypeCount> numbers{1, 6, 3, 4, 5, 2, 7, 8, 13, 10, 11, 12, 9, 14};
    return family + std::to_string(numbers.at(indexOf(type)));
}

constexpr int firstSpecialEvent = 7439;
/// What the bridge reads while the host has written none.
constexpr int noSpecialEvent = 100;
// The last "s" number that a reset sets to 0. The scores above it have a row of their own, without
// a reset value.
constexpr int scoresReset = 10;

using enum Type;
constexpr auto never = "read as never, like \"n\"";

// clang-format off
constexpr auto fields = std::to_array<Field>({
    {version,                  Int,  0,     currentVersion, 0, 0, "0 on a fresh install"},
    {weaponVote,               Int,  0,     voteNotCast},
    {sfx,                      Bool, true,  true,  0, 0, "the settings page reads false"},
    {music,                    Bool, true,  true,  0, 0, "the settings page reads false"},
    {alerts,                   Bool, false, false},
    {specialEvent,             Int,  noSpecialEvent, firstSpecialEvent},
    {shareReminderShown,       Bool, false},
    {promotionShown,           Bool, false},
    {smallGifts,               Bool, false},
    {coins,                    Int,  0,     0},
    {reservedCounts[0],        Int,  0,     0},
    {reservedCounts[1],        Int,  0,     0},
    {clothingBought,           Int,  0,     0},
    {facebookReward,           Int,  0,     facebookUnclaimed, 0, 0, "any value but the marker means claimed"},
    {twitterReward,            Int,  0,     twitterUnclaimed,  0, 0, "any value but the marker means claimed"},
    {"e",                      Int,  0,     0,     1, 7,  "by `equipped`"},
    {"o",                      Int,  0,     0,     1, 14, "by `owned`"},
    {"n",                      Int,  0,     0,     1, 14, "by `newItems`"},
    {"s",                      Int,  0,     0,     1, scoresReset, "by `bestScore`"},
    {"s",                      Int,  0,     std::nullopt, scoresReset + 1, weaponCount, "by `bestScore`"},
    {lifetimeKills,            Int,  0},
    {singlePlayerRounds,       Int,  0},
    {matchRounds,              Int,  0},
    {roundsLostByMisses,       Int,  0},
    {roundsLostByShots,        Int,  0},
    {lifetimeCoins,            Int,  0},
    {"l",                      Int,  0,     std::nullopt, 8, 11, "`onlinePlaces`; 100000 or more reads as 0"},
    {giftsClaimed,             Int,  0},
    {battleRoyalesPlayed,      Int,  0},
    {bestBattleRoyalePlace,    Int,  std::nullopt, std::nullopt, 0, 0, "reads as 99, as does any place outside the field"},
    {lastBattleRoyalePlace,    Int,  std::nullopt, std::nullopt, 0, 0, "reads as 99, as does any place outside the field"},
    {bonusRoundTimes[0],       Text, "0",   "0"},
    {bonusRoundTimes[1],       Text, "0",   "0",   0, 0, "read by nothing"},
    {bonusRoundTimes[2],       Text, "0",   "0"},
    {bonusRoundTimes[3],       Text, "0",   "0",   0, 0, "read by nothing"},
    {bonusRoundWait,           Int,  0,     0},
    {giftClaimTime,            Text, std::nullopt, std::nullopt, 0, 0, never},
    {giftWait,                 Int,  std::nullopt, std::nullopt, 0, 0, "reads as the first wait"},
    {streakClaimTime,          Text, std::nullopt, std::nullopt, 0, 0, never},
    {streakDays,               Int,  std::nullopt, std::nullopt, 0, 0, "reads as no day claimed"},
    {streakInternetTime,       Text, std::nullopt, std::nullopt, 0, 0, never},
    {killRewardLevel,          Int,  0},
    {killRewardProgress,       Int,  0},
    {onlineKillRewardProgress, Int,  0},
    {onlineKillRewardLevel,    Int,  0},
});
// clang-format on

constexpr Type typeOf(const Value& value) {
    // Relies on `Type` listing Int, Bool, Text in the order of the alternatives of `Value`.
    // Reorder both or neither.
    return static_cast<Type>(value.index());
}

// `std::get` throws when it is asked for the wrong alternative. This check stops the build
// instead, for example on a Bool row whose reset is 0.
consteval bool valuesHaveTheirKeysType() {
    return std::ranges::all_of(fields, [](const Field& field) {
        return (!field.absent || typeOf(*field.absent) == field.type) &&
               (!field.reset || typeOf(*field.reset) == field.type);
    });
}
static_assert(valuesHaveTheirKeysType());

/// Whether the row names `key`.
constexpr bool names(const Field& field, std::string_view key) {
    // Family numbers start at 1, so a `first` of 0 marks a single key, which must match in full.
    if (field.first == 0)
        return key == field.key;
    // The bare prefix is no member: "s" alone names nothing.
    if (!key.starts_with(field.key) || key.size() == field.key.size())
        return false;
    int number = 0;
    for (const char digit : key.substr(field.key.size())) {
        // This keeps "sfx" and "st10" out of the "s" family, though they begin with its prefix.
        if (digit < '0' || digit > '9')
            return false;
        number = 10 * number + (digit - '0');
    }
    // The range separates a family from single keys with the same prefix: "l8" to "l11" belong to
    // the row "l", while "l12" is left to `giftsClaimed`.
    return number >= field.first && number <= field.last;
}

consteval bool eachKeyOnce() {
    for (auto one = fields.begin(); one != fields.end(); ++one) {
        for (auto other = one + 1; other != fields.end(); ++other) {
            // A single key clashes if the other row names it. Two families clash only with the
            // same prefix and overlapping numbers, so the two "s" rows may stand side by side, one
            // ending at 10 and the other starting at 11. No prefix here ends in a digit, so
            // different prefixes cannot spell the same key.
            const bool clash = one->first == 0 ? names(*other, one->key)
                               : other->first == 0
                                   ? names(*one, other->key)
                                   : one->key == other->key && one->first <= other->last &&
                                         other->first <= one->last;
            if (clash)
                return false;
        }
    }
    return true;
}
static_assert(eachKeyOnce(), "a key stands in two rows");

std::vector<std::string> keysOf(const Field& field) {
    if (field.first == 0)
        return {std::string(field.key)};
    std::vector<std::string> keys;
    for (int number = field.first; number <= field.last; ++number)
        keys.push_back(std::string(field.key) + std::to_string(number));
    return keys;
}

} // namespace

std::string owned(ItemBitType type) {
    return keyOf('o', type);
}

std::string newItems(ItemBitType type) {
    return keyOf('n', type);
}

// Goes by the category, not the type itself, so types of one category share a key. The schema has
// room for numbers 1 to 7.
std::string equipped(ItemBitType type) {
    return keyOf('e', categoryOf(type));
}

std::string bestScore(WeaponId weapon) {
    // The saved numbers start at 1, so the weapon of value 0 has its score under "s1".
    return 's' + std::to_string(static_cast<int>(weapon) + 1);
}

std::span<const Field> schema() {
    return fields;
}

const Field* fieldOf(std::string_view key) {
    // `eachKeyOnce` has made sure that there is at most one match. The pointer returned leads into
    // the constant table and stays valid for the whole run.
    const auto found =
        std::ranges::find_if(fields, [key](const Field& field) { return names(field, key); });
    return found == fields.end() ? nullptr : &*found;
}

std::vector<std::string> allKeys() {
    std::vector<std::string> keys;
    for (const Field& field : fields)
        std::ranges::move(keysOf(field), std::back_inserter(keys));
    return keys;
}

void writeReset(engine::KeyValueStore& store) {
    for (const Field& field : fields) {
        // Such a row is passed over, not erased: a value already in the store under its keys stays
        // there.
        if (!field.reset)
            continue;
        for (const std::string& key : keysOf(field)) {
            if (field.type == Int)
                store.setInt(key, std::get<int>(*field.reset));
            else if (field.type == Bool)
                store.setBool(key, std::get<bool>(*field.reset));
            else
                store.setString(key, std::get<std::string_view>(*field.reset));
        }
    }
}

int readInt(const engine::KeyValueStore& store, std::string_view key) {
    const Field* field = fieldOf(key);
    // An absent "SE" reads as 100, from its row. A key whose row has no absent value falls back to
    // 0, so "l14" would give 0 here and not the 99 of its note. On a Bool row with an absent
    // value, `std::get` throws.
    return store.getInt(key, field && field->absent ? std::get<int>(*field->absent) : 0);
}

bool readBool(const engine::KeyValueStore& store, std::string_view key) {
    const Field* field = fieldOf(key);
    // False for an unknown key or a row without an absent value; an absent "sfx" reads as true.
    return store.getBool(key, field && field->absent && std::get<bool>(*field->absent));
}

} // namespace quorrin::SaveKey
