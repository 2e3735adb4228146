#include "game/app/SaveKeys.h"

namespace quorrin::SaveKey {
namespace {

std::string keyOf(char family, ItemBitType type) {
    constexpr std::array<int, bitTypeCount> numbers{1, 6, 3, 4, 5, 2, 7, 8, 13, 10, 11, 12, 9, 14};
    return family + std::to_string(numbers.at(indexOf(type)));
}

} // namespace

std::string owned(ItemBitType type) {
    return keyOf('o', type);
}

std::string newItems(ItemBitType type) {
    return keyOf('n', type);
}

std::string equipped(ItemBitType type) {
    return keyOf('e', categoryOf(type));
}

std::string bestScore(WeaponId weapon) {
    return 's' + std::to_string(static_cast<int>(weapon) + 1);
}

} // namespace quorrin::SaveKey
