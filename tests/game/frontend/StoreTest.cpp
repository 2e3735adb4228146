/*
 * Plays through the shop pages: clothes, weapons and the coin page, which share the window that
 * window() returns. A typical test restarts the game with a number of coins, opens a page, selects
 * a tile and taps the action button, whose meaning is given by the window's buyMode. Purchases and
 * notices run through popups that must be answered before the next step. Results are read from the
 * visible tiles, the stickman's attachments, app() and the host's events, and a further restart()
 * shows what was really saved. ReservedRow extends the fixture for weapon rows that are not
 * weapons.
 */
#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/catalogue/Costumes.h"
#include "game/frontend/CustomiseIAPLayer.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"
#include "game/frontend/WeaponSelectLayers.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using enum FrontEndStates;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using BuyMode = CustomiseBaseLayer::BuyMode;

constexpr int redCap = 34;
// Must equal the catalogue's price, since one test starts with exactly this many coins and another
// with one fewer.
constexpr int redCapPrice = 150;
constexpr int jungleAK = static_cast<int>(WeaponId::JungleAK);

class Store : public GameTest {
protected:
    // Only the coins are put into the save; the page is opened after the restart because
    // restarting builds a new menu.
    void openWith(int coins, FrontEndStates page) {
        game.restart({{SaveKey::coins, coins}});
        game.openPage(page);
    }

    CustomiseBaseLayer& window() { return game.storeWindow(); }

    // An empty slot gives an empty name, which the tests use as "nothing worn".
    std::string worn(std::string_view slot) {
        const auto attachment = game.menu().stickman->getAttachment(slot);
        return attachment ? std::string(attachment->name) : "";
    }

    /// The item indices of the visible tiles that pass `test`.
    template <class Test>
    std::vector<int> tilesThat(Test test) {
        std::vector<int> items;
        // Only tiles on the screen are looked at, so items on other pages of the grid are missing
        // from the result. Turn to the right page before relying on it.
        for (const StoreItem* tile : game.visibleNodes<StoreItem>()) {
            if (test(*tile))
                items.push_back(tile->getItem().itemIndex);
        }
        return items;
    }
    std::vector<int> markedNew() {
        // A tile has a badge object only while its item is new, whereas the marker and the border
        // below exist on every visible tile and are shown or hidden.
        return tilesThat([](const StoreItem& tile) { return tile.newBadge != nullptr; });
    }
    std::vector<int> markedEquipped() {
        return tilesThat([](const StoreItem& tile) { return tile.equippedMarker->isVisible(); });
    }
    std::vector<int> selected() {
        return tilesThat([](const StoreItem& tile) { return tile.selectedBorder->isVisible(); });
    }

    // Owned and new are recorded separately, and an item that was won has to be in both.
    void win(ItemBitType type, int bit) {
        app().addOwnedItem(type, bit);
        app().addNewItem(type, bit);
    }

    /// Taps the action button while the page is already on its way out, and says yes too late.
    void confirmAfterLeaving() {
        // The order matters: going back first makes the page leave, the tap then comes during the
        // change, and the answer is given when the page is gone. The long wait leaves room for a
        // delayed payment or popup to show itself.
        game.pressBack();
        game.tapActionButton();
        game.waitForMenuChange();
        game.answerYes();
        game.wait(3);
    }
};

// Costumes

TEST_F(Store, ExactlyEnoughCoinsBuyAnItemThatIsThenWornForGood) {
    // The balance equals the price, 150 against 150, so this is the lowest amount that must
    // succeed.
    openWith(redCapPrice, StoreHats);
    EXPECT_EQ(game.turnToItem(redCap).priceLabel->getString(), "C  150");
    game.buyItem(redCap);
    EXPECT_TRUE(game.showsText(text("ITEM_BOUGHT_TITLE")));
    EXPECT_EQ(game.sounds().count("coinsAwarded"), 1);
    EXPECT_THAT(game.host.calls("sendEvent"),
                ElementsAre("StorePurchase, SuccessfulHatPurchase, HATredCap, 150"));

    // The notice has to be answered before the page can be checked. The hat is by then paid for
    // and worn, without a separate tap to equip it.
    game.answerYes();
    EXPECT_EQ(game.menu().coinsLabel->getString(), "C  0");
    EXPECT_FALSE(game.turnToItem(redCap).priceLabel->isVisible());
    EXPECT_THAT(markedEquipped(), ElementsAre(redCap));
    EXPECT_TRUE(game.showsText(text("BUTTONTEXT_UNEQUIP")));

    // After the restart everything comes from the save: the coins, the count of clothes bought and
    // the hat on the stickman.
    game.restart();
    EXPECT_EQ(app().coins, 0);
    EXPECT_EQ(game.store().getInt(SaveKey::clothingBought), 1);
    EXPECT_EQ(worn("hat"), "HATredCap");
}

TEST_F(Store, OneCoinLessIsRefusedAndLeadsToTheCoinPage) {
    for (const auto& [page, item, price, event] :
         {std::tuple{StoreHats, redCap, redCapPrice, "HATredCap, 150"},
          std::tuple{WeaponSelectSingle, jungleAK, 500, "WEAPONjungleAK, 500"}}) {
        // One coin short, such as 499 for the weapon at 500. The refusal must take nothing and
        // leave the button on Buy.
        openWith(price - 1, page);
        game.buyItem(item);
        EXPECT_TRUE(game.showsText(text("NOT_ENOUGH_COINS")));
        EXPECT_EQ(game.host.calls("sendEvent").back(),
                  std::string("StorePurchase, InsufficientFunds, ") + event);
        EXPECT_EQ(app().coins, price - 1);
        EXPECT_EQ(window().buyMode, BuyMode::Buy);

        // Yes on the refusal means going to the coin page.
        game.answerYes();
        game.waitForMenuChange();
        EXPECT_EQ(game.menu().currentState, Coins);
    }
}

// Selecting a tile puts the hat on the stickman before it is paid for. Declining the purchase and
// leaving the page must take it off again.
TEST_F(Store, WhatIsOnlyTriedOnComesOffAgain) {
    openWith(1000, StoreHats);
    game.selectItem(redCap);
    EXPECT_EQ(worn("hat"), "HATredCap");
    EXPECT_EQ(game.sounds().count("clothesSelect"), 1);
    game.tapActionButton();
    game.answerNo();
    game.goBack();
    EXPECT_EQ(worn("hat"), "");
    EXPECT_EQ(app().coins, 1000);
}

TEST_F(Store, EveryCategoryEquipsAndUnequips) {
    struct Case {
        FrontEndStates page;
        ItemBitType category;
        const char* slot;
        // What the slot shows with nothing equipped. Glasses and shoes fall back to an attachment
        // of the stickman's own, so their slots are not empty.
        const char* bare;
    };
    for (const auto& [page, category, slot, bare] :
         {Case{StoreHats, ItemBitType::Hats, "hat", ""},
          Case{StoreHair, ItemBitType::Hair, "hair", ""},
          Case{StoreFace, ItemBitType::Face, "face", ""},
          Case{StoreGlasses, ItemBitType::Glasses, "glasses", "GLASSESstickman"},
          Case{StoreShoes, ItemBitType::Shoes, "right foot", "leftFoot"},
          Case{StoreTorso, ItemBitType::Torso, "torso front", ""}}) {
        SCOPED_TRACE(slot);
        constexpr int item = 5;
        // Ownership is one bit per item, counted from item 1: item 5 is 1 << 4, or 16. Owning it
        // beforehand means that no coins are needed.
        game.restart({{SaveKey::owned(category), 1 << (item - 1)}});
        game.openPage(page);
        game.selectItem(StoreItemData::defaultItem);
        // The default entry cannot be bought or taken off, so there is no action to offer.
        EXPECT_EQ(window().buyMode, BuyMode::Hidden);
        game.selectItem(item);
        game.tapActionButton();

        // This restart checks that equipping was saved, and the one at the end of the loop that
        // unequipping was.
        game.restart();
        EXPECT_EQ(app().getEquippedItem(category), item);
        game.openPage(page);
        game.selectItem(item);
        EXPECT_EQ(window().buyMode, BuyMode::Unequip);
        game.tapActionButton();
        EXPECT_EQ(window().buyMode, BuyMode::Equip);
        EXPECT_EQ(worn(slot), bare);

        game.restart();
        // The whole outfit is compared, so a category that wrote into another's slot would be
        // noticed.
        EXPECT_EQ(app().outfit, EquippedItems{});
    }
}

// Owning one pair sets the bit that the other pair uses as well, so the second shows Equip at
// once. The first costs 200 of the 1000 coins and the balance stays at 800.
TEST_F(Store, ShoesThatShareABitAreChargedForOnce) {
    const int skates = findCostume("SHOES_ICE").row->itemIndex;
    const int rebel = findCostume("SHOES_REBEL").row->itemIndex;
    openWith(1000, StoreShoes);
    game.buyItem(skates);
    game.answerYes();
    game.selectItem(rebel);
    EXPECT_EQ(window().buyMode, BuyMode::Equip);
    // The window is called directly, past the button that now says Equip, to show that buyItem
    // itself does not charge for an owned item and still puts it on.
    window().buyItem(rebel);
    EXPECT_EQ(app().coins, 800);
    EXPECT_EQ(app().outfit.shoes, rebel);
}

// One item each from the clothes, the weapons and the coin offers. An unchanged balance of 1000
// means that nothing was bought and no reward was paid.
TEST_F(Store, AYesForAPageThatHasGoneDoesNothing) {
    for (const auto& [page, item] :
         {std::pair{StoreHats, redCap}, std::pair{WeaponSelectSingle, jungleAK},
          std::pair{Coins, int{CustomiseIAPLayer::facebookItem}}}) {
        openWith(1000, page);
        game.selectItem(item);
        confirmAfterLeaving();
        EXPECT_EQ(app().coins, 1000);
        EXPECT_FALSE(app().isShowingPopup());
    }
}

// The grid

TEST_F(Store, TheWeaponPageListsItsWeaponsInItsOrderWithTheirIconsAndNames) {
    using enum WeaponId;
    // An expected row of the weapon grid. The position in the table is part of the expectation,
    // and the icon word is compared with its exact capitals.
    struct Listed {
        WeaponId weapon;
        std::string_view iconWord;
        std::string_view nameKey;
    };
    // clang-format off
    constexpr auto grid = std::to_array<Listed>({
        {Pistols,     "pistols",     "PISTOLS_CAPS"},     {Paintball,   "paintball",   "PAINTBALL_CAPS"},
        {GoldenPistols, "GoldenPistols", "GOLDEN_PISTOLS_CAPS"}, {JungleAK, "jungleAK",  "JUNGLEAK_CAPS"},
        {M16,         "M16",         "M16_CAPS"},         {Shotgun,     "shotgun",     "SHOTGUN_CAPS"},
        {Rockets,     "rockets",     "ROCKETS_CAPS"},     {Uzi,         "uzi",         "UZIS_CAPS"},
        {Sniper,      "sniper",      "SNIPER_CAPS"},      {AlienRifle,  "AlienRifle",  "ALIENRIFLE_CAPS"},
        {SMG,         "SMG",         "SMG_CAPS"},         {Handcannons, "Handcannons", "HANDCANNONS_CAPS"},
        {Slingshot,   "slingshot",   "SLINGSHOT_CAPS"},   {DMR,         "DMR",         "DMR_CAPS"},
        {Speargun,    "speargun",    "SPEARGUN_CAPS"},    {Blunderbuss, "blunderbuss", "BLUNDERBUSS_CAPS"},
        {Sawcannon,   "sawcannon",   "SAWCANNON_CAPS"},   {Minigun,     "minigun",     "MINIGUN_CAPS"},
        {Crossbows,   "crossbows",   "CROSSBOWS_CAPS"},   {Tommygun,    "tommygun",    "TOMMYGUN_CAPS"},
        {Lazorz,      "lazorz",      "LAZORZ_CAPS"},      {AK47,        "ak47",        "AK47_CAPS"},
        {Ninjastars,  "ninjastars",  "NINJASTARS_CAPS"},  {Magnum,      "magnum",      "MAGNUM_CAPS"},
    });
    // clang-format on

    game.openPage(WeaponSelectSingle);
    // The sizes must agree before the loop indexes the window's rows by the table's positions.
    ASSERT_EQ(window().rows.size(), grid.size());
    for (std::size_t place = 0; place < grid.size(); ++place) {
        const StoreItemData& row = window().rows[place];
        const Listed& expected = grid[place];
        EXPECT_EQ(row.itemIndex, static_cast<int>(expected.weapon)) << "place " << place;
        EXPECT_EQ(row.iconPath, "weapons/ICONWEAPON" + std::string(expected.iconWord) + ".png");
        EXPECT_EQ(row.displayName, text(expected.nameKey));
        // The first three rows are the starting weapons and share mask 1, which does not come from
        // getBitForWeapon().
        EXPECT_EQ(row.bitMask, place < 3 ? 1 : getBitForWeapon(expected.weapon));
    }
}

// The 24 weapons fill pages of nine, so there are three pages and the last holds six.
TEST_F(Store, TheArrowsStopAtBothEndsAndTheSelectionStaysOnItsPage) {
    game.openPage(WeaponSelectSingle);
    game.selectItem(jungleAK);
    game.tapButton("arrowLeft");
    EXPECT_THAT(game.visibleTexts(), Contains(text("PAGE") + " 1/3"));

    // Two taps reach the third page from the first; the third tap must change nothing.
    for (int tap = 0; tap < 3; ++tap)
        game.tapButton("arrowRight");
    EXPECT_THAT(game.visibleTexts(), Contains(text("PAGE") + " 3/3"));
    EXPECT_EQ(game.visibleNodes<StoreItem>().size(), 6U);
    // The selected weapon is on another page, so the button that would act on it is hidden.
    EXPECT_FALSE(window().buyButton->isVisible());
    // The last of the window's tiles has no item on this page, and tapping it must not select
    // anything.
    game.tapOn(*window().tiles.back());
    EXPECT_THAT(selected(), IsEmpty());

    // Turning back shows that the selection was kept all along and not cleared by the arrows.
    game.turnToItem(jungleAK);
    EXPECT_THAT(selected(), ElementsAre(jungleAK));
    EXPECT_TRUE(game.showsText(text("BUTTONTEXT_BUY")));
}

TEST_F(Store, ThePageNumberLiesOnTheWindowItself) {
    game.openPage(WeaponSelectSingle);
    const engine::Vec2 number = onScreen(*window().pageLabel).centre();
    for (const engine::Sprite* sprite : game.visibleNodes<engine::Sprite>()) {
        const std::string_view frame = sprite->getFrameName();
        // Any sprite under the centre of the page number must be part of the panel or its
        // background, so no tile or button may reach beneath it.
        if (onScreen(*sprite).contains(number)) {
            EXPECT_TRUE(frame.starts_with("panel/") || frame == "bgTile.png") << frame;
        }
    }
}

TEST_F(Store, ANewItemIsAnnouncedOnTheWayToItAndOnlyOnce) {
    // The label may take a moment to appear, so up to a second is allowed. For a page that should
    // stay quiet the same second has to pass without it.
    const auto announces = [this](FrontEndStates page) {
        game.jumpToState(page);
        return game.waitUntil([this] { return game.showsText(text("BUTTONTEXT_NEW")); }, 1);
    };
    win(ItemBitType::Weapon, getBitForWeapon(WeaponId::M16));
    // A new weapon is not announced on the title, unlike the new hat below.
    EXPECT_FALSE(announces(Title));

    const Costume& crown = *findCostume("HAT_BR_CROWN").row;
    win(ItemBitType::Hats2, crown.bitMask());
    // The hat is announced on each page along the way: the title, the store and its own category,
    // where its tile also has the badge.
    EXPECT_TRUE(announces(Title));
    EXPECT_TRUE(announces(StoreHome));
    EXPECT_TRUE(announces(StoreHats));
    EXPECT_THAT(markedNew(), ElementsAre(crown.itemIndex));
    // The announcement goes away by itself, in about five seconds at most.
    game.wait(5.1);
    EXPECT_FALSE(game.showsText(text("BUTTONTEXT_NEW")));

    // Having been seen on its own page, the item must no longer count as new after a restart.
    game.restart();
    for (const FrontEndStates page : {Title, StoreHome, StoreHats})
        EXPECT_FALSE(announces(page));
}

// Rows that are always owned have mask 1, the same bit as the first item that can really be won.
// Looking at the bit alone would mark them too. For weapons, just the Shotgun may have the badge,
// not the Pistols, Paintball or GoldenPistols.
TEST_F(Store, AlwaysOwnedRowsNeverTakeTheMarkOfTheItemWithTheirBit) {
    win(ItemBitType::Weapon, 1);
    game.openPage(WeaponSelectSingle);
    EXPECT_THAT(markedNew(), ElementsAre(static_cast<int>(WeaponId::Shotgun)));

    win(ItemBitType::Shoes, 1);
    game.openPage(StoreShoes);
    EXPECT_THAT(markedNew(), ElementsAre(1));

    // Two rows are always owned here, and the first item is on a later page.
    win(ItemBitType::Glasses, 1);
    game.openPage(StoreGlasses);
    // Each() also accepts an empty list, which fits a page that does not show the first item.
    EXPECT_THAT(markedNew(), testing::Each(1));
}

TEST_F(Store, SpecialNamesGiveATileItsCaption) {
    game.openPage(WeaponSelectSingle);
    StoreItem& tile = *window().tiles.front();
    // A copy of the tile's row is renamed and put back, so the same tile goes through all four
    // names. The plain last name must clear the caption of the one before.
    StoreItemData row = tile.getItem();
    for (const auto& [name, top, bottom] : std::to_array<std::array<std::string, 3>>({
             {"VOTE NOW", text("VOTE_NOW_1"), text("VOTE_NOW_2") + "!"},
             {"COMING SOON", text("COMING_SOON_1"), text("COMING_SOON_2")},
             {text("XMAS_CAPS"), text("LIMITED_TIME_LIMITED"), text("LIMITED_TIME_TIME")},
             {"PISTOLS", "", ""},
         })) {
        row.displayName = name;
        tile.setItem(row);
        EXPECT_EQ(tile.captionTop->getString(), top);
        EXPECT_EQ(tile.captionBottom->getString(), bottom);
        // Long translations have to be shrunk to about three quarters of the tile's width; the
        // extra 0.001 allows for rounding.
        EXPECT_LE(tile.captionTop->getBoundingBox().width, 0.751f * tile.getContentSize().width);
    }
}

// Weapons

TEST_F(Store, ABoughtWeaponBringsItsCostumeAndCanBePlayed) {
    // The balance is exactly the price of the weapon, so the hat that comes with it must be free.
    openWith(500, WeaponSelectSingle);
    game.buyItem(jungleAK);
    EXPECT_EQ(window().headerLabel->getString(), text("JUNGLEAK_CAPS"));
    EXPECT_TRUE(game.showsText(text("ITEM_BOUGHT_TITLE")));
    game.answerYes();
    EXPECT_TRUE(game.showsText(text("HAT_DORAG_JUNGLE")));
    game.answerYes();
    // Buying a weapon does not equip it, unlike clothes. It becomes the outfit's weapon when it is
    // played with.
    EXPECT_EQ(app().outfit.weapon, WeaponId::Pistols);

    // The starting weapons' bit is not in the owned field, which must not be copied over theirs.
    game.selectItem(static_cast<int>(WeaponId::Paintball));
    EXPECT_EQ(window().buyMode, BuyMode::Play);
    EXPECT_THAT(markedEquipped(), IsEmpty());

    game.restart();
    EXPECT_EQ(app().coins, 0);
    // The bought weapon's bit must be the only one in the field; bits of the starting weapons do
    // not belong there.
    EXPECT_EQ(app().getEquipmentInt(ItemBitType::Weapon), 1 << 20);
    // The hat came as a gift and does not count as clothing bought.
    EXPECT_EQ(game.store().getInt(SaveKey::clothingBought), 0);
    game.openPage(WeaponSelectSingle);
    game.playWithWeapon(WeaponId::JungleAK);
    EXPECT_EQ(app().outfit.weapon, WeaponId::JungleAK);
}

TEST_F(Store, EveryWeaponHasItsOwnPoseInTheMenu) {
    game.openPage(WeaponSelectSingle);
    std::set<std::string, std::less<>> poses;
    // The loop runs over a copy of the rows, so it does not depend on the window leaving its list
    // untouched while items are selected.
    for (const StoreItemData& row : std::vector(window().rows)) {
        game.selectItem(row.itemIndex);
        poses.emplace(game.menu().stickman->getAnimation(0));
    }
    // A set drops duplicates, so two weapons with the same animation would give fewer than 24.
    EXPECT_EQ(poses.size(), 24U);
    EXPECT_EQ(game.sounds().count("weaponSelect"), 24);
}

// Up to ten rounds the button pulses after 1.5 seconds, from eleven on after 4.
TEST_F(Store, ThePlayButtonPulsesSoonerForANewPlayer) {
    for (const auto& [rounds, patience] : {std::pair{10, 1.5}, std::pair{11, 4.0}}) {
        game.restart({{SaveKey::matchRounds, rounds}});
        game.openPage(WeaponSelectSingle);
        game.selectItem(static_cast<int>(WeaponId::Pistols));
        // A second passes before another weapon is selected, which must start the waiting time
        // again. With 1.5 seconds of patience, a timer that kept running would pulse 0.5 seconds
        // after the second selection, long before the check at 1.4.
        game.wait(1);
        game.selectItem(static_cast<int>(WeaponId::Paintball));
        game.wait(patience - 0.1);
        EXPECT_EQ(window().buyButton->getAnimation(0), "play");
        game.wait(0.2);
        EXPECT_EQ(window().buyButton->getAnimation(0), "pulse");
    }
}

class ReservedRow : public Store {
protected:
    /// Makes it the only row of the second page, and taps it.
    void select(WeaponSelectSingleLayer::ReservedItem item) {
        game.openPage(WeaponSelectSingle);
        // Rows beyond the first page are cut to one, the tenth, which then gets the reserved
        // index. The window must have been opened already, as its rows are edited in place.
        window().rows.resize(CustomiseBaseLayer::slotsPerPage + 1);
        window().rows.back().itemIndex = item;
        game.selectItem(item);
        EXPECT_EQ(window().buyMode, BuyMode::Hidden);
    }

    void expectOnlyTheFirstPage() {
        // Nine tiles and no arrow to the left: with the tenth row gone the second page no longer
        // exists, and the window must have turned back to the first.
        EXPECT_EQ(game.visibleNodes<StoreItem>().size(), 9U);
        EXPECT_EQ(game.findButton("arrowLeft"), nullptr);
    }
};

// Both answers are votes, so No still sends an event and stores a choice. Closing the thanks must
// not ask again.
TEST_F(ReservedRow, TheVoteIsCastOnceAndItsRowGoes) {
    select(WeaponSelectSingleLayer::voteItem);
    game.answerNo();
    EXPECT_THAT(game.host.calls("sendEvent"),
                ElementsAre("Vote, NailgunsVSBlunderbuss, BLUNDERBUSS, 0"));
    EXPECT_EQ(game.store().getInt(SaveKey::weaponVote), 34);
    EXPECT_TRUE(game.showsText(text("THANKS_FOR_VOTING_TITLE")));
    game.answerYes();
    EXPECT_FALSE(app().isShowingPopup());
    expectOnlyTheFirstPage();
}

TEST_F(ReservedRow, TheQuestsRowGoesWhenTheirScreenCloses) {
    select(WeaponSelectSingleLayer::questsItem);
    // The host's report that its quest screen has closed is sent by hand, and the row goes in
    // answer to it.
    host_events::openQuestsClosed();
    game.wait(0.5);
    EXPECT_EQ(game.host.count("showOpenQuests"), 1);
    expectOnlyTheFirstPage();
}

// The coin page

TEST_F(Store, EachCoinOfferPaysOnce) {
    openWith(0, Coins);
    EXPECT_TRUE(game.showsText(text("FREE_COINS_1")));
    EXPECT_EQ(game.host.count("isParvenkoOut"), 1);
    game.selectItem(CustomiseIAPLayer::facebookItem);
    game.tapActionButton();
    // Saying No pays nothing and leaves the offer open, so it can be tapped again straight away.
    game.answerNo();
    EXPECT_EQ(app().coins, 0);

    game.tapActionButton();
    game.answerYes();
    // The coins are paid at once on Yes, while the thanks arrive later. A tap in between must not
    // open the question again, or the offer could be paid twice.
    EXPECT_EQ(app().coins, 25);
    game.tapActionButton();
    EXPECT_FALSE(app().isShowingPopup());
    game.waitForPopup(2);
    EXPECT_TRUE(game.showsText(text("FB_COINS_BODY")));
    EXPECT_EQ(game.menu().coinsLabel->getString(), "C  25");
    game.answerYes();
    // Facebook's offer is used up, so its tile is gone and the selection moves on to Twitter's.
    EXPECT_THAT(selected(), ElementsAre(CustomiseIAPLayer::twitterItem));

    game.tapActionButton();
    game.answerYes();
    game.waitForPopup(2);
    EXPECT_TRUE(game.showsText(text("TW_COINS_BODY")));
    // No offer is left, so there is nothing for the button to do.
    EXPECT_EQ(window().buyMode, BuyMode::Hidden);
    EXPECT_THAT(game.backend().openedUrls,
                ElementsAre(configuration::facebookPage(), configuration::twitterPage()));
    EXPECT_THAT(game.host.calls("sendEvent"), ElementsAre("StorePurchase, FreeCoins, Facebook, 25",
                                                          "StorePurchase, FreeCoins, Twitter, 25"));

    game.restart();
    game.openPage(Coins);
    EXPECT_EQ(app().coins, 50);
    // Both payments of 25 were saved, and used offers must not return after a restart.
    EXPECT_THAT(game.visibleNodes<StoreItem>(), IsEmpty());
}

} // namespace
} // namespace quorrin
