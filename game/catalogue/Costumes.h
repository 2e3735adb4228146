#pragma once

#include "game/catalogue/ItemBitType.h"

#include <span>
#include <string>
#include <string_view>

namespace quorrin {

/// One row of the costume tables. Saved profiles rest on its index, field and bit.
struct Costume {
    enum class Field { First, Second };
    enum class Availability {
        Default, ///< Always owned; its name is shown as it stands, in every language.
        Free,    ///< Always owned.
        Listed,  ///< For sale.
        Hidden,  ///< Never for sale: the store shows it once it has been won.
    };

    std::string_view nameKey;
    std::string_view iconWord;
    int price;
    int itemIndex;
    Field field;
    int bitNumber;
    Availability availability;

    int bitMask() const { return 1 << bitNumber; }
    bool isAlwaysOwned() const {
        return availability == Availability::Default || availability == Availability::Free;
    }
};

/// The costumes of one category, in the order of the store's grid.
struct CostumeTable {
    ItemBitType category;
    std::string_view iconPrefix;
    std::span<const Costume> rows;

    ItemBitType bitType(const Costume& row) const;
    std::string iconPath(const Costume& row) const;
};

/// The six tables, in the order of their categories' codes.
std::span<const CostumeTable> costumeTables();

/// A row with the table that holds it.
struct CostumeEntry {
    const CostumeTable* table = nullptr;
    const Costume* row = nullptr;
};

/// Both pointers are null when no row has that name.
CostumeEntry findCostume(std::string_view nameKey);

} // namespace quorrin
