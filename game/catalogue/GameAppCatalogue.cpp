/*
 * Builds the store's item lists and draws thief prizes from them. Costume rows and saved ownership
 * become `StoreItemData` records, one list per category, and `populateThiefPool` then sorts the
 * unowned clothing into two pools by price. The records are snapshots, so the lists must be
 * rebuilt after ownership changes and before the pools are refilled.
 */
#include "game/app/GameApp.h"

#include "game/app/RandomPick.h"
#include "game/bridge/Texts.h"
#include "game/catalogue/Costumes.h"

#include <algorithm>

namespace quorrin {
namespace {

using ItemList = GameApp::ItemList;
using enum Costume::Availability;

/// Dearer items are rare and cheaper ones common; an item of exactly this price is both.
constexpr int rarePriceThreshold = 200;

/// As `ownedBits` of a record whose bit is 1.
constexpr int alwaysOwned = 1;

// Member pointers let a type code select both a list and its builder without a switch.
struct Category {
    std::string_view name;
    ItemList GameApp::*list;
    const ItemList& (GameApp::*builder)();
};

// Rows must follow the category codes, Hat 0 to Weapon 6, since `categoryWith` uses the code as
// index.
constexpr std::array<Category, categoryCount> categories{{
    {"Hat", &GameApp::storeHats, &GameApp::populateStoreHats},
    {"Hair", &GameApp::storeHair, &GameApp::populateStoreHair},
    {"Glasses", &GameApp::storeGlasses, &GameApp::populateStoreGlasses},
    {"Shoes", &GameApp::storeShoes, &GameApp::populateStoreShoes},
    {"Torso", &GameApp::storeTorso, &GameApp::populateStoreTorso},
    {"Face", &GameApp::storeFaces, &GameApp::populateStoreFaces},
    {"Weapon", &GameApp::storeWeapons, &GameApp::populateStoreWeapons},
}};

// Either field's code works: Face2 is 12, and 12 % 7 = 5, the Face row. Callers must pass a valid
// type.
const Category& categoryWith(ItemBitType type) {
    return categories.at(indexOf(categoryOf(type)));
}

ItemList listCostumes(ItemBitType category, const GameApp& app) {
    const CostumeTable& table = costumeTables()[indexOf(category)];
    ItemList list;
    for (const Costume& row : table.rows) {
        const ItemBitType type = table.bitType(row);
        // Unwon hidden items get no record, which also keeps them out of the thief pools.
        if (row.availability == Hidden && !app.owns(type, row.bitMask()))
            continue;
        // For always-owned rows `ownedBits` is 1, which matches because their mask is 1 too.
        list.push_back({.iconPath = table.iconPath(row),
                        .price = row.price,
                        .itemIndex = row.itemIndex,
                        .bitMask = row.bitMask(),
                        .ownedBits = row.isAlwaysOwned() ? alwaysOwned : app.getEquipmentInt(type),
                        .bitType = type,
                        .priceText = std::to_string(row.price),
                        .displayName = row.availability == Default ? std::string(row.nameKey)
                                                                   : localised(row.nameKey)});
    }
    return list;
}

ItemList listWeapons(const GameApp& app) {
    constexpr auto type = ItemBitType::Weapon;
    const int owned = app.getEquipmentInt(type);
    // clang-format off
    ItemList list{
        // icon                           price index bit owned
        {"weapons/ICONWEAPONpistols.png",   500,  0, 1, alwaysOwned, type, "100", "PISTOLS"},
        {"weapons/ICONWEAPONpaintball.png", 500,  1, 1, alwaysOwned, type, "100", "PAINTBALL"},
        {"weapons/ICONWEAPONshotgun.png",   500,  2, 1, owned,       type, "500", "SHOTGUN"},
    };
    // Goes last, and only while no vote is saved. Its price text and name stay empty.
    const StoreItemData vote{"torso/ICONTORSObrask.png", 500, 27, 1, alwaysOwned, type};
    // clang-format on
    if (app.store.getInt(SaveKey::weaponVote) <= SaveKey::voteNotCast)
        list.push_back(vote);
    return list;
}

std::optional<StoreItemData> drawFrom(const ItemList& pool) {
    // An empty pool gives no prize, and `randomPick` is never asked to choose from nothing.
    if (pool.empty())
        return std::nullopt;
    return randomPick(pool);
}

} // namespace

void GameApp::populateStore() {
    populateStoreHair();
    populateStoreHats();
    populateStoreTorso();
    populateStoreFaces();
    populateStoreGlasses();
    populateStoreShoes();
    populateStoreWeapons();
}

const ItemList& GameApp::populateStoreHair() {
    return storeHair = listCostumes(ItemBitType::Hair, *this);
}

const ItemList& GameApp::populateStoreHats() {
    return storeHats = listCostumes(ItemBitType::Hats, *this);
}

const ItemList& GameApp::populateStoreTorso() {
    return storeTorso = listCostumes(ItemBitType::Torso, *this);
}

const ItemList& GameApp::populateStoreFaces() {
    return storeFaces = listCostumes(ItemBitType::Face, *this);
}

const ItemList& GameApp::populateStoreGlasses() {
    return storeGlasses = listCostumes(ItemBitType::Glasses, *this);
}

const ItemList& GameApp::populateStoreShoes() {
    return storeShoes = listCostumes(ItemBitType::Shoes, *this);
}

const ItemList& GameApp::populateStoreWeapons() {
    return storeWeapons = listWeapons(*this);
}

// An invalid code is ignored here, whereas `storeList` expects a valid one.
void GameApp::populateStoreWithBittype(ItemBitType type) {
    if (isValid(type))
        (this->*categoryWith(type).builder)();
}

ItemList& GameApp::storeList(ItemBitType type) {
    return this->*categoryWith(type).list;
}

std::string_view GameApp::getItemTypeName(ItemBitType type) {
    return isValid(type) ? categoryWith(type).name : "";
}

// Reads the store lists as they stand without rebuilding them, so unfilled lists give empty pools.
// Weapons are not among the clothing categories.
void GameApp::populateThiefPool() {
    thiefPool.clear();
    rareThiefPool.clear();
    for (const ItemBitType category : clothingCategories) {
        for (const StoreItemData& item : storeList(category)) {
            // Two separate tests, not an else: 150 enters the common pool, 250 the rare one and
            // 200 both.
            if (!item.isOwned() && item.price <= rarePriceThreshold)
                thiefPool.push_back(item);
            if (!item.isOwned() && item.price >= rarePriceThreshold)
                rareThiefPool.push_back(item);
        }
    }
}

std::optional<StoreItemData> GameApp::awardThiefItem() const {
    return drawFrom(thiefPool);
}

std::optional<StoreItemData> GameApp::awardRareThiefItem() const {
    return drawFrom(rareThiefPool);
}

void GameApp::removeFromThiefPool(ItemBitType type, int bitMask) {
    // Every row: two rows can share one bit, and neither may be won once it is owned.
    for (ItemList* pool : {&thiefPool, &rareThiefPool}) {
        // The type must match too, as mask 1 is the green baseball cap in Hats but the witch hat
        // in Hats2.
        std::erase_if(*pool, [&](const StoreItemData& candidate) {
            return candidate.bitType == type && candidate.bitMask == bitMask;
        });
    }
}

} // namespace quorrin
