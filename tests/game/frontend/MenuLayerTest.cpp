/*
 * Drives the menu as a player would, tapping, paging and buying, and checks the free gift, the
 * coin total, the drifting strips and the layout of pages on various screens. The gift tests start
 * from a save that makes the gift ready and follow it through its popup. The layout tests start a
 * game for each screen size and measure nodes on the screen, against sizes worked out anew from
 * the frame and the store window. The last group replaces the menu with a test title scene, whose
 * buttons lead straight to their targets.
 */
#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"
#include "game/app/DoubleLabel.h"
#include "game/app/Layout.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/frontend/CustomiseBaseLayer.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"
#include "game/frontend/TitlePages.h"
#include "game/frontend/TitleScene.h"
#include "tests/game/GameTest.h"

#include <algorithm>

namespace quorrin {
namespace {

using namespace engine;
using enum FrontEndStates;

class MenuGift : public GameTest {
protected:
    // With three rounds already played, the menu opens with the gift ready on the stickman.
    MenuGift() : GameTest({.save = {{SaveKey::singlePlayerRounds, 3}}}) {}

    void tapStickman() { game.tapOn(*game.menu().stickman); }
};

TEST_F(MenuGift, ATapOnTheStickmanClaimsItOnceAfterTheHourglass) {
    EXPECT_EQ(game.menu().stickman->getAnimation(0), "readyFreeGift");
    tapStickman();
    // The back key must not close the popup while the hourglass runs: it is still waiting 2.4 s
    // later, and the coins come at 2.5 s.
    game.pressBack();
    game.wait(2.4);
    EXPECT_EQ(game.popup().buttonConfig, ButtonConfig::Waiting);
    EXPECT_EQ(app().coins, 0);

    game.wait(0.1);
    EXPECT_GT(app().coins, 0);
    game.answerYes();
    // Declines whatever else is on offer, so that a popup seen after the next tap could only come
    // from the gift itself.
    while (app().isShowingPopup())
        game.answerNo();
    tapStickman();
    EXPECT_FALSE(app().isShowingPopup());
    EXPECT_EQ(game.store().getInt(SaveKey::giftsClaimed), 1);
}

TEST_F(MenuGift, AnotherPagePutsItAwayUntilTheNextVisit) {
    game.openPage(Settings);
    game.openPage(Title);
    tapStickman();
    EXPECT_FALSE(app().isShowingPopup());

    game.restart();
    tapStickman();
    // Restarts while the hourglass is still running. A gift that was begun but not paid must not
    // be lost, nor paid in part.
    game.restart();
    EXPECT_TRUE(game.menu().freeGiftReady);
    EXPECT_EQ(app().coins, 0);
}

TEST_F(MenuGift, TheModePagePutsItAwayUnlessTheMenuOpensOnIt) {
    game.openPage(Mode);
    tapStickman();
    EXPECT_FALSE(app().isShowingPopup());

    // Leaving the battle royale's lobby by the back key opens the menu on the mode page, which is
    // built before the menu runs: the gift is still there to be claimed.
    game.restart();
    game.beginBattleRoyale();
    game.wait(4);
    game.pressBack();
    game.wait(0.3);
    // The gift is ready on the title page too, so without this check the test could pass without
    // having reached the mode page.
    require(game.menu().currentState == Mode, "the mode page");
    EXPECT_TRUE(game.menu().freeGiftReady);
    EXPECT_EQ(game.menu().stickman->getAnimation(0), "readyFreeGift");
    tapStickman();
    game.wait(2.5);
    EXPECT_GT(app().coins, 0);
}

TEST_F(MenuGift, TheCoinTotalOfTheWeaponPageFollowsTheGiftAndItsVideo) {
    game.host.edition = ScriptedHost::Edition::Publisher;
    game.host.videoReady = true;
    game.openPage(WeaponSelectSingle);
    tapStickman();
    game.wait(2.5);
    // The game began without coins, so the total is the gift itself. The video then pays the same
    // amount again, which doubles it.
    const int gift = app().coins;
    EXPECT_EQ(game.menu().coinsLabel->getString(), "C  " + std::to_string(gift));

    game.answerYes();
    host_events::watchedVideoGift();
    game.wait(0.5);
    EXPECT_EQ(game.menu().coinsLabel->getString(), "C  " + std::to_string(2 * gift));
}

TEST_F(MenuGift, TheCoinTotalFollowsAKillRewardVideoThatIsReportedLate) {
    game.openPage(StoreHome);
    // Paid while the menu is showing, so the label has to follow a reward that no page of the menu
    // has asked for.
    app().pendingRewardCoins = 100;
    host_events::watchedVideoExp();
    game.step();
    EXPECT_EQ(game.menu().coinsLabel->getString(), "C  100");
}

class MenuLayer : public GameTest {};

TEST_F(MenuLayer, TheStripsDriftApartAndNeverShowAGap) {
    const std::vector<Sprite*>& strips = game.menu().strips;
    // Not a point but a pair: the x positions of the two strips.
    const Vec2 before{strips[2]->getPositionX(), strips[3]->getPositionX()};
    game.wait(1);
    // In one second strip 2 moves right by a tenth of its width, and strip 3 moves left by a tenth
    // of its own.
    EXPECT_NEAR(strips[2]->getPositionX() - before.x, 0.1f * widthOf(*strips[2]), 0.1f);
    EXPECT_NEAR(before.y - strips[3]->getPositionX(), 0.1f * widthOf(*strips[3]), 0.1f);

    // Twelve looks 3.3 s apart cover about 40 s, or four widths of travel, and each meets the
    // strips at another stage of their cycle.
    for (int look = 0; look < 12; ++look) {
        game.wait(3.3);
        for (const float y : {strips[2]->getPositionY(), strips[3]->getPositionY()}) {
            // Probes every 16 units across the 1280 of the screen. At each point, at least one
            // strip from the third on has to cover it.
            for (float x = 0.5f; x < 1280; x += 16) {
                ASSERT_TRUE(std::any_of(strips.begin() + 2, strips.end(), [&](const Sprite* tile) {
                    return tile->getBoundingBox().contains({x, y});
                }));
            }
        }
    }
}

TEST_F(MenuLayer, EachPageChoosesItsDecoration) {
    struct Case {
        FrontEndStates page;
        bool logoAndStrips;
        bool coins;
    };
    // One game visits the pages in this order, so the logo and strips must come back for the title
    // after the hats, and go away again for the statistics.
    for (const Case& wanted : {Case{StoreHats, false, true}, Case{Title, true, false},
                               Case{Stats, false, false}, Case{WeaponSelectSingle, false, true}}) {
        game.openPage(wanted.page);
        EXPECT_EQ(game.menu().logo->isVisible(), wanted.logoAndStrips);
        EXPECT_EQ(game.countSprites("poseStrip.png") > 0, wanted.logoAndStrips);
        EXPECT_EQ(game.showsText("C  0"), wanted.coins);
    }
}

TEST(MenuCoinTotal, OnANarrowScreenALongOneStraddlesTheCornerAlsoAfterAPurchase) {
    constexpr int redCap = 34;
    TestGame game({.frame = {1024, 768}, .save = {{SaveKey::coins, 1100}}});
    game.openPage(StoreHats);
    // The cap costs 150 and leaves 950, one digit fewer than before. The label has to be placed
    // anew, or it would be off the corner's centre.
    game.buyItem(redCap);
    ASSERT_EQ(game.menu().coinsLabel->getString(), "C  950");
    EXPECT_NEAR(game.menu().coinsLabel->getBoundingBox().centre().x,
                game.storeWindow().cornerPanel->getPositionX(), 0.5f);
}

struct Screen {
    Size frame;
    const char* language;
    // How many columns of tiles the store window is expected to be wide on this screen.
    int columns;
};

void expectCoinOverTheC(const Sprite& coin, const Label& label) {
    // The coin is drawn over the label's first letter, so it must share that letter's centre and
    // be nearly as tall to hide it. Both boxes are compared in screen units, whatever the scales
    // of their parents.
    const Rect letter = label.toWorld().apply(label.letterBox(0));
    const Rect box = onScreen(coin);
    EXPECT_NEAR(box.centre().x, letter.centre().x, 1);
    EXPECT_NEAR(box.centre().y, letter.centre().y, 1);
    EXPECT_GE(box.height, 0.95f * letter.height);
}

TEST(MenuCoinTotal, OnANarrowScreenALongOneIsShrunkFurtherOnlyWhereItWouldRunOffTheScreen) {
    // Records that the second branch below was taken at least once; without it the test could pass
    // with no label ever shrunk.
    bool shrunkFurther = false;
    for (const Size frame : {Size{1024, 768}, Size{2048, 1536}, Size{1280, 800}, Size{480, 320}}) {
        for (const int coins : {100, 9999, 10000, 888888, 8888888, 88888888}) {
            TestGame game({.frame = frame, .save = {{SaveKey::coins, coins}}});
            for (const FrontEndStates page : {StoreHats, WeaponSelectSingle}) {
                game.openPage(page);
                const DoubleLabel& total = *game.menu().coinsLabel;
                // As tall as the header before the header is fitted to the window
                const float height = 0.7f * (frame.height - game.storeWindow().window.top());
                // Fitted to that height, then cut to four fifths from five digits on: 9999 keeps
                // the full scale, 10000 gets 0.8 of it.
                const float asSaid =
                    height / total.getContentSize().height * (coins >= 10000 ? 0.8f : 1);
                // The label is centred on the corner panel, so its right end lies half its width
                // beyond the panel's position.
                const float reach = game.storeWindow().cornerPanel->getPositionX() +
                                    0.5f * asSaid * total.getContentSize().width;
                const Rect label = onScreen(*total.baseLabel);
                if (reach <= frame.width) {
                    EXPECT_FLOAT_EQ(total.getScaleX(), asSaid) << frame.width << " " << coins;
                } else {
                    shrunkFurther = true;
                    EXPECT_LT(total.getScaleX(), asSaid);
                    // Shrunk enough to end on the screen, but still reaching past nine tenths of
                    // the width.
                    EXPECT_LE(label.right(), frame.width + 0.01f) << frame.width << " " << coins;
                    EXPECT_GT(label.right(), 0.9f * frame.width) << "shrunk too far";
                }
                expectCoinOverTheC(*game.menu().coinIcon, *total.baseLabel);
            }
        }
    }
    EXPECT_TRUE(shrunkFurther) << "eight digits run off a 4:3 screen at their own size";
}

class MenuScreens : public testing::TestWithParam<Screen> {};

TEST_P(MenuScreens, EveryTextAndButtonStaysOnTheScreen) {
    const auto [frame, language, columns] = GetParam();
    TestGame game({.frame = frame, .language = language, .save = {{SaveKey::coins, 888888}}});
    const Rect screen{0, 0, frame.width, frame.height};

    for (const FrontEndStates page :
         {Title, Mode, WeaponSelectSingle, StoreHome, Coins, Settings, Stats, Credits, StoreHats}) {
        // StoreHats has to stay last in the list, as the checks after the loop measure the window
        // that it leaves open.
        game.openPage(page);
        // Merging a box with the screen gives the screen back only if the box lies wholly inside
        // it.
        for (const Label* label : game.visibleNodes<Label>())
            EXPECT_EQ(screen.merged(onScreen(*label)), screen) << label->getString();
        for (const ShootButton* button : game.visibleNodes<ShootButton>())
            EXPECT_EQ(screen.merged(onScreen(*button)), screen) << button->getDefaultAnimation();
    }

    const CustomiseBaseLayer& hats = game.storeWindow();
    EXPECT_NEAR(hats.window.top(), 0.86f * frame.height, 1);
    EXPECT_NEAR(hats.window.y, 0.14f * frame.height, 1);
    // Each column takes 9% of the screen's height: ten columns on a height of 720 make 648.
    EXPECT_NEAR(hats.window.width, static_cast<float>(columns) * 0.09f * frame.height, 1);
    expectCoinOverTheC(*game.menu().coinIcon, *game.menu().coinsLabel->baseLabel);
    const StoreItem& priced = *hats.tiles[4];
    expectCoinOverTheC(*priced.coinSprite, *priced.priceLabel);
    // Twice the font's own "C" on the screen, whatever the sizes of the label and the tile.
    const Rect coin = onScreen(*priced.coinSprite);
    EXPECT_NEAR(coin.height, 2 * priced.priceLabel->letterBox(0).height, 0.01f);
    const Rect digit = priced.priceLabel->toWorld().apply(priced.priceLabel->letterBox(3));
    // On the smallest screen the two boxes meet, within a pixel.
    EXPECT_LE(coin.right(), digit.x + 0.5f) << "the coin covers the price";

    // Each weapon's name heads its page at its own size, capped by the window, unless that would
    // reach the coin total.
    game.openPage(WeaponSelectSingle);
    const CustomiseBaseLayer& weapons = game.storeWindow();
    // Loops over a copy, so that it does not depend on the window's rows staying put while items
    // are selected.
    for (const StoreItemData& weapon : std::vector(weapons.rows)) {
        game.selectItem(weapon.itemIndex);
        const DoubleLabel& header = *weapons.headerLabel;
        const Rect coin = onScreen(*game.menu().coinIcon);
        // Measured as the label measures itself, with room for a TrueType outline.
        const float width = header.getContentSize().width * header.getScaleX();
        const float left = header.getPositionX() - 0.5f * widthOf(header);
        // The width the name would have if scaled to 70% of the space above the window, before any
        // cap.
        const float fullWidth = 0.7f * (frame.height - weapons.window.top()) /
                                header.getContentSize().height * header.getContentSize().width;
        // On a layout that is not wide, a long name may take 60% of the window instead of 58%. In
        // a window 500 wide, that is 300 instead of 290.
        const bool getsMore = !game.app().isWideLayout() && fullWidth > 0.6f * weapons.window.width;
        const float asSaid = std::min(fullWidth, (getsMore ? 0.6f : 0.58f) * weapons.window.width);
        // A name that would stay clear of the coin must have exactly that width. A longer one need
        // only end before the coin.
        if (left + asSaid <= coin.x) {
            EXPECT_NEAR(width, asSaid, 0.01f) << weapon.displayName;
        } else {
            EXPECT_LE(onScreen(header).right(), coin.x + 0.01f) << weapon.displayName;
        }
    }
}

// Ten columns at 16:9, eight on the squarer screens and twelve on the widest. The Japanese case
// repeats the first shape, so that only the texts differ.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuScreens,
                         testing::Values(Screen{{1280, 720}, "en", 10},
                                         Screen{{1024, 768}, "en", 8}, Screen{{1280, 800}, "en", 8},
                                         Screen{{2340, 1080}, "en", 12},
                                         Screen{{1280, 720}, "ja", 10},
                                         Screen{{480, 320}, "en", 8}));

class TestTitleScene : public GameTest {
protected:
    TestTitleScene() { open(); }

    void open() {
        game.engine().replaceScene(TitleScene::createScene());
        // Runs a frame, so that the new scene is the one that visibleNodes finds.
        game.step();
    }

    void tapAndWait(std::initializer_list<TitleScene::Button> buttons) {
        // The buttons are found by their enum value as tag. All are tapped before the wait, so a
        // second tap comes while the first is still taking effect.
        for (const TitleScene::Button button : buttons)
            game.tapOn(*game.visibleNodes<TitleScene>().at(0)->getChildByTag(button));
        game.wait(0.6);
    }
};

TEST_F(TestTitleScene, ItsButtonsJumpStraightToTheirTargets) {
    using enum TitleScene::Button;
    game.visibleNodes<TitleLayer>().at(0)->removeFromParent(); // Its buttons cover one of these.
    game.host.answers["hasAd"] = true;
    tapAndWait({Leaderboards, Video});
    EXPECT_EQ(game.host.count("showLeaderboards"), 1);
    EXPECT_EQ(game.host.count("showAd"), 1);

    // Of two taps in a row the first one counts: the round starts, not the online match.
    tapAndWait({Round, OnlineMatch});
    EXPECT_EQ(game.host.calls("setScreenName").back(), "Game Scene Singleplayer");

    // The round has replaced the scene, so it has to be opened again.
    open();
    tapAndWait({OnlineMatch});
    EXPECT_EQ(game.host.calls("setScreenName").back(), "Game Scene Multiplayer");
}

TEST_F(TestTitleScene, TheTitlePagesButtonsOnlyPlayTheirShot) {
    game.tapButton("play");
    // Time enough for a change of page, yet the test scene's own title must still be showing.
    game.wait(1);
    EXPECT_EQ(game.sounds().count("buttonShoot"), 1);
    EXPECT_TRUE(game.showsText("Title Scene"));
}

TEST_F(TestTitleScene, ItsTitleShowsOnTheWhitePaper) {
    const auto labels = game.visibleNodes<Label>();
    const auto title = std::ranges::find(labels, "Title Scene", &Label::getString);
    // Stops here if the title is missing, since the next line would read past the end of the list.
    ASSERT_NE(title, labels.end());
    EXPECT_NE((*title)->getColor(), white);
}

TEST_F(TestTitleScene, ItsBackgroundIsDrawnOnceAndThenLoaded) {
    const std::string picture = game.engine().files().writablePath() + "mainBg.png";
    // The fixture has already opened the scene once, and that time the background did not come
    // from the file. Opening it again finds the saved picture and loads it.
    EXPECT_EQ(game.countSprites(picture), 0);
    open();
    EXPECT_EQ(game.countSprites(picture), 1);
}

} // namespace
} // namespace quorrin
