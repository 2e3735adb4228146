/*
 * Checks the costume tables and the lists built from them: what the store shows, what the player
 * owns, and the two pools from which thief rewards are drawn. Ownership is a bit in a field, and a
 * category can have two fields, such as Torso and Torso2. Most tests set bits through
 * addOwnedItem, then compare the lists and pools with exact counts. Those counts and prices mirror
 * the tables, so a change to a row's price or availability has to be carried over here.
 */
#include "engine/scene/Sprite.h"
#include "game/catalogue/Costumes.h"
#include "tests/game/GameTest.h"

#include <set>

namespace quorrin {
namespace {

using enum ItemBitType;
using testing::ElementsAre;

class Catalogue : public GameTest {
protected:
    void ownEverything() {
        // ~0 sets every bit of every field, including bits that no row uses. After the restart the
        // game works from the saved profile.
        for (const ItemBitType type : allBitTypes)
            app().addOwnedItem(type, ~0);
        game.restart();
    }

    std::vector<std::size_t> listSizes() {
        // The expected sizes in the tests follow this order: hats, hair, torso, faces, glasses,
        // shoes, weapons.
        return {app().storeHats.size(),   app().storeHair.size(),    app().storeTorso.size(),
                app().storeFaces.size(),  app().storeGlasses.size(), app().storeShoes.size(),
                app().storeWeapons.size()};
    }

    /// The names of the first `count` items or, for a negative count, of the last ones.
    static std::vector<std::string> names(std::span<const StoreItemData> items, int count) {
        std::vector<std::string> found;
        // The count must not exceed the number of items, which first and last of a span take for
        // granted.
        for (const StoreItemData& item : count < 0 ? items.last(-count) : items.first(count))
            found.push_back(item.displayName);
        return found;
    }

    std::vector<std::string> ownedNames(ItemBitType category) {
        std::vector<std::string> found;
        for (const StoreItemData& item : app().storeList(category)) {
            if (item.isOwned())
                found.push_back(item.displayName);
        }
        return found;
    }

    static std::map<int, int> countByPrice(const GameApp::ItemList& pool) {
        std::map<int, int> counts;
        for (const StoreItemData& item : pool)
            ++counts[item.price];
        return counts;
    }
};

TEST(CostumeTables, IndicesHaveNoGapsAndBitsFollowThemButForThreeRows) {
    std::vector<std::string_view> exceptions;
    for (const CostumeTable& table : costumeTables()) {
        std::set<int> indices;
        for (const Costume& row : table.rows) {
            indices.insert(row.itemIndex);
            // A bit of the first field stands for the item one above it, and a bit of the second
            // for the item 27 above. The red cap has bit 7 of the second field, so it is item 34.
            const int place = row.bitNumber + (row.field == Costume::Field::First ? 1 : 27);
            if (place != row.itemIndex && row.availability >= Costume::Availability::Listed)
                exceptions.push_back(row.nameKey);
        }
        // No index repeats and the highest is one less than the number of rows, so together the
        // two checks leave no gap.
        EXPECT_EQ(indices.size(), table.rows.size());
        EXPECT_EQ(*indices.rbegin() + 1, std::ssize(table.rows));
    }
    EXPECT_THAT(exceptions, ElementsAre("HAT_WORKERHAT", "HAT_FOOTBALL", "SHOES_ICE"));
}

TEST_F(Catalogue, ANewProfileSeesWhatIsForSale) {
    EXPECT_THAT(listSizes(), ElementsAre(22, 27, 23, 22, 21, 25, 4));
    EXPECT_THAT(names(app().storeHats, 3),
                ElementsAre("NONE", text("HAT_CAP_RED"), text("HAT_DORAG_BLUE")));
    EXPECT_THAT(ownedNames(Torso), ElementsAre("DEFAULT"));
    EXPECT_THAT(ownedNames(Glasses), ElementsAre("STICKMAN", text("GLASSES_NONE")));
    EXPECT_THAT(ownedNames(Weapon), ElementsAre("PISTOLS", "PAINTBALL", ""));

    // Compares every stored field of one item. The mask 128 is bit 7, in the second field of the
    // hats.
    const StoreItemData& cap = app().storeHats[1];
    EXPECT_EQ(
        std::tie(cap.iconPath, cap.price, cap.priceText, cap.itemIndex, cap.bitMask, cap.bitType),
        std::tuple("hats/ICONHATredCap.png", 150, "150", 34, 128, Hats2));
}

TEST_F(Catalogue, AFullProfileOwnsEveryRowAndHasNothingLeftToWin) {
    app().setNextVote();
    ownEverything();
    // The clothing lists grow, as hidden rows show once they are owned. The weapon list shrinks
    // from 4 to 3.
    EXPECT_THAT(listSizes(), ElementsAre(43, 32, 42, 40, 33, 31, 3));
    for (const ItemBitType category : clothingCategories) {
        for (const StoreItemData& item : app().storeList(category)) {
            EXPECT_TRUE(item.isOwned()) << item.iconPath;
            // Loading each icon shows that the picture exists, not just that a path is filled in.
            EXPECT_GT(engine::create<engine::Sprite>(item.iconPath)->getContentSize().width, 0);
        }
    }
    // With nothing left to win, a draw has to come back empty rather than pick from an empty pool.
    EXPECT_FALSE(app().awardThiefItem());
    EXPECT_FALSE(app().awardRareThiefItem());
}

TEST_F(Catalogue, AHiddenRowAppearsWithItsBitInItsOwnField) {
    // Bit 13 of the first field belongs to another item, so the list keeps its 23 entries. The
    // same bit of the second field reveals item 13 + 27 = 40.
    app().addOwnedItem(Torso, 1 << 13);
    EXPECT_EQ(app().storeTorso.size(), 23U);
    app().addOwnedItem(Torso2, 1 << 13);
    EXPECT_EQ(app().storeTorso[2].itemIndex, 40);
    EXPECT_THAT(ownedNames(Torso),
                ElementsAre("DEFAULT", text("TORSO_METEOR"), text("TORSO_TANKTOP_WHITE")));
}

TEST_F(Catalogue, ThePoolsHoldWhatIsForSaleByPrice) {
    using Counts = std::map<int, int>;
    // 131 items in one pool and 39 in the other. The 37 that cost 200 are in both.
    EXPECT_EQ(countByPrice(app().thiefPool), (Counts{{100, 5}, {150, 89}, {200, 37}}));
    EXPECT_EQ(countByPrice(app().rareThiefPool), (Counts{{200, 37}, {250, 2}}));
    EXPECT_THAT(names(app().thiefPool, 2),
                ElementsAre(text("HAT_CAP_RED"), text("HAT_DORAG_BLUE")));
    EXPECT_THAT(names(app().thiefPool, -2),
                ElementsAre(text("SHOES_MONKEY"), text("SHOES_COWBOY")));
    EXPECT_THAT(names(app().rareThiefPool, 2),
                ElementsAre(text("HAT_FOOTBALL"), text("HAT_PIRATE")));

    std::vector<ItemBitType> order;
    // Notes a category each time it changes along the pool, so one that was split into two
    // stretches would be listed twice.
    for (const StoreItemData& item : app().thiefPool) {
        if (order.empty() || order.back() != categoryOf(item.bitType))
            order.push_back(categoryOf(item.bitType));
    }
    EXPECT_THAT(order, ElementsAre(Hats, Hair, Face, Glasses, Torso, Shoes));
}

TEST_F(Catalogue, AnItemLeavesThePoolsWhenItIsOwnedNotWhenItIsDrawn) {
    const auto sizes = [&] {
        return std::pair(app().thiefPool.size(), app().rareThiefPool.size());
    };
    std::set<std::string> drawn;
    // Drawing removes nothing, so 1000 draws are possible from 39 items. If all are equally
    // likely, the chance of missing one is about 2 in 10 billion.
    for (int draw = 0; draw < 1000; ++draw)
        drawn.insert(app().awardRareThiefItem()->iconPath);
    EXPECT_EQ(drawn.size(), 39U);

    app().addOwnedItem(Hats2, 1 << 4); // The pirate's hat, which is in both.
    EXPECT_EQ(sizes(), std::pair(130UL, 38UL));
    // This one is only in the larger pool, so the other keeps its 38.
    app().addOwnedItem(Hair, 1);
    EXPECT_EQ(sizes(), std::pair(129UL, 38UL));
}

TEST_F(Catalogue, ABitThatTwoShoesShareTakesBothOutOfThePools) {
    app().addOwnedItem(Shoes2, 1);
    EXPECT_THAT(ownedNames(Shoes), ElementsAre("NONE", text("SHOES_ICE"), text("SHOES_REBEL")));
    // Each pool loses two items, 131 to 129 and 39 to 37, for the one bit: both pairs of shoes
    // were in both pools.
    EXPECT_EQ(app().thiefPool.size(), 129U);
    EXPECT_EQ(app().rareThiefPool.size(), 37U);
    for (int draw = 0; draw < 1000; ++draw) {
        for (const auto& item : {app().awardThiefItem(), app().awardRareThiefItem()})
            ASSERT_FALSE(app().owns(item->bitType, item->bitMask)) << item->displayName;
    }
}

TEST(Weapons, NamesComeInThreeFormsAndBitsOnlyForUnlockableOnes) {
    using enum WeaponId;
    EXPECT_EQ(weaponName(AK47, NameForm::LowerFirst), "aK47");
    EXPECT_EQ(weaponName(AlienRifle, NameForm::UpperCase), "ALIENRIFLE");
    EXPECT_EQ(weaponName(GoldenPistols), "Pistols");
    // A number beyond the named weapons gives an empty name, not a failure.
    EXPECT_EQ(weaponName(WeaponId{25}, NameForm::LowerFirst), "");

    // Weapons that are not unlocked have no bit, and get 0 rather than a mask that could match
    // something.
    for (const WeaponId id : {Pistols, Paintball, ShotgunHalloween, Xmas, GoldenPistols, Equipped})
        EXPECT_EQ(getBitForWeapon(id), 0);
    EXPECT_EQ(getBitForWeapon(Lazorz), 4);
    EXPECT_EQ(getBitForWeapon(Uzi), 2);
    // From 10 on, the bit is four below the id: weapon 10 has 1 << 6, or 64.
    for (int id = 10; id < weaponCount; ++id)
        EXPECT_EQ(getBitForWeapon(WeaponId{id}), 1 << (id - 4));
}

} // namespace
} // namespace quorrin
