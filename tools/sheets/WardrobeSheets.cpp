/*
 * Draws costumes on a figure and icons on store tiles. The sprite sheet is registered first; then
 * come two sheets for each costume table, one of mixed outfits and one of hair under hats. The
 * figures come from dressed, which takes an EquippedItems in which the caller has set only the
 * slots it wants to show. The categories array ties a costume table to its slot, so the same code
 * serves every table.
 */
#include "engine/core/Engine.h"
#include "engine/files/Assets.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/catalogue/Costumes.h"
#include "game/gameplay/EquipperNode.h"
#include "tools/sheets/ContactSheet.h"
#include "tools/sheets/Sheets.h"

#include <algorithm>
#include <array>

namespace sheets {

using namespace engine;
using namespace quorrin;

namespace {

struct Category {
    const char* name;
    // A pointer to a member: outfit.*item reaches this category's slot in any outfit, so hats
    // write to hat and faces to face.
    int EquippedItems::*item;
};

/// In the order of `costumeTables`.
constexpr std::array categories{
    Category{"hats", &EquippedItems::hat},        Category{"hair", &EquippedItems::hair},
    Category{"glasses", &EquippedItems::glasses}, Category{"shoes", &EquippedItems::shoes},
    Category{"torsos", &EquippedItems::torso},    Category{"faces", &EquippedItems::face},
};

constexpr int columnCount = 9;
constexpr Size figureCell{230, 380};
constexpr float figureScale = 0.32f;
/// Below the middle, which leaves room for the tallest hats.
constexpr Vec2 figurePlace{0.5f, 0.44f};
constexpr Size tileCell{170, 186};
constexpr Color panelColor{20, 22, 32};

Skeleton* dressed(const EquippedItems& outfit) {
    auto* figure = create<Skeleton>("stickmanPistols.json", "s1.atlas", figureScale);
    create<EquipperNode>()->equipAll(outfit, *figure);
    figure->update(0);
    return figure;
}

Node* storeTile(const std::string& icon) {
    auto* tile = create<Node>();
    // c_str() gives the list one element type, const char*, without which it could not be deduced.
    for (const std::string_view frame : {"iconBacking.png", icon.c_str(), "iconBorder.png"})
        tile->addChild(create<Sprite>(frame));
    return tile;
}

void writeCategory(const CostumeTable& table, const std::string& folder) {
    const Category& category = categories.at(indexOf(table.category));
    ContactSheet worn(figureCell, columnCount);
    ContactSheet icons(tileCell, columnCount, panelColor);
    for (const Costume& row : table.rows) {
        // A fresh outfit for each row, so the figure wears this one item over the defaults.
        EquippedItems outfit;
        outfit.*category.item = row.itemIndex;
        worn.add(dressed(outfit), row.iconWord, figurePlace);
        icons.add(storeTile(table.iconPath(row)), row.iconWord);
    }
    worn.save(folder + "worn-" + category.name + ".png");
    icons.save(folder + "icons-" + category.name + ".png");
}

/// One row of every table at once, to show how the pieces lie over each other.
void writeOutfits(const std::string& folder) {
    const auto rowCount = [](const CostumeTable& table) { return table.rows.size(); };
    const std::size_t outfitCount = rowCount(std::ranges::max(costumeTables(), {}, rowCount));
    ContactSheet sheet(figureCell, columnCount);
    // Runs to the length of the longest table, and the remainder wraps the shorter ones: in a
    // table of 10 rows, position 12 takes row 2. So each row of every table is reached at least
    // once. The remainder needs every table to hold a row.
    for (std::size_t position = 0; position < outfitCount; ++position) {
        EquippedItems outfit;
        for (const CostumeTable& table : costumeTables())
            outfit.*categories.at(indexOf(table.category)).item =
                table.rows[position % table.rows.size()].itemIndex;
        sheet.add(dressed(outfit), std::to_string(position), figurePlace);
    }
    sheet.save(folder + "worn-outfits.png");
}

/// Every hair, bare and under hats of each shape.
void writeHairUnderHats(const std::string& folder) {
    // Caps, a beanie, a do-rag, a helmet, brimmed hats, a tall hat, and what leaves the top bare.
    constexpr std::array hats{0, 1, 33, 6, 30, 8, 14, 11, 4};
    // The result is dereferenced at once, so the tables must include one of category Hair.
    const CostumeTable& hair =
        *std::ranges::find(costumeTables(), ItemBitType::Hair, &CostumeTable::category);
    // One column for each hat, so every hair has a row to itself. Hat 0 is the bare head, and its
    // cell carries the hair's word instead of a number.
    ContactSheet sheet(figureCell, std::ssize(hats));
    for (const Costume& row : hair.rows) {
        for (const int hat : hats) {
            EquippedItems outfit;
            outfit.hair = row.itemIndex;
            outfit.hat = hat;
            sheet.add(dressed(outfit), hat == 0 ? row.iconWord : std::to_string(hat), figurePlace);
        }
    }
    sheet.save(folder + "worn-hair-under-hats.png");
}

} // namespace

void writeWardrobeSheets(const std::string& folder) {
    Engine::get().assets().addSpriteSheet("s2.plist");
    for (const CostumeTable& table : costumeTables())
        writeCategory(table, folder);
    writeOutfits(folder);
    writeHairUnderHats(folder);
}

} // namespace sheets
