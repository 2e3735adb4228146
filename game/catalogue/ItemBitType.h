#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorrin {

/// Names an item category together with one of its two 32-bit fields of owned and new-item bits.
/// The first seven codes also stand for the category as a whole.
enum class ItemBitType : std::int32_t {
    Hats,
    Hair,
    Glasses,
    Shoes,
    Torso,
    Face,
    Weapon,
    Hats2,
    Hair2,
    Glasses2,
    Shoes2,
    Torso2,
    Face2,
    Weapon2,
};

inline constexpr int categoryCount = 7;
inline constexpr int bitTypeCount = 2 * categoryCount;

inline constexpr auto allBitTypes = [] {
    std::array<ItemBitType, bitTypeCount> types{};
    for (std::size_t code = 0; code < types.size(); ++code)
        types[code] = static_cast<ItemBitType>(code);
    return types;
}();

/// In the order in which their items enter the thief pools.
inline constexpr std::array clothingCategories{ItemBitType::Hats,  ItemBitType::Hair,
                                               ItemBitType::Face,  ItemBitType::Glasses,
                                               ItemBitType::Torso, ItemBitType::Shoes};

constexpr std::size_t indexOf(ItemBitType type) {
    return static_cast<std::size_t>(type);
}

constexpr bool isValid(ItemBitType type) {
    return type >= ItemBitType::Hats && type <= ItemBitType::Weapon2;
}

/// The code of the category's first field, from the code of either.
constexpr ItemBitType categoryOf(ItemBitType type) {
    return static_cast<ItemBitType>(static_cast<int>(type) % categoryCount);
}

constexpr ItemBitType secondFieldOf(ItemBitType type) {
    return static_cast<ItemBitType>(static_cast<int>(categoryOf(type)) + categoryCount);
}

} // namespace quorrin
