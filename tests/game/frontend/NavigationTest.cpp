/*
 * Drives the front-end menu of a game with a scripted host and checks where each tap, key press or
 * state change leads. A table describes the pages that every edition has, and a parameterised walk
 * visits them twice each before it goes on to what depends on the edition and on being signed in.
 * The other tests cover the timing of a change, refused and unknown states, popups over the menu
 * and what a new menu scene takes over from app(). Results are largely read from the menu's
 * currentState and the host's recorded calls, so a test calls forgetCalls() where earlier calls
 * would spoil a count.
 */
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/TitlePages.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using enum FrontEndStates;
using testing::Contains;
using testing::ElementsAre;
using Edition = ScriptedHost::Edition;

// What a visit to one page must show: the name reported to the host, the track that loops and the
// state that going back reaches. StoreHats, for example, reports "Store Hats", plays "store" and
// leads back to StoreHome.
struct Page {
    FrontEndStates state;
    const char* screenName;
    const char* music;
    FrontEndStates backLeadsTo;
};

// clang-format off
constexpr auto pagesOfEveryEdition = std::to_array<Page>({
    {WeaponSelectSingle, "Weapon Select Singleplayer", "title", Title},
    {StoreHome,          "Store Home",                 "store", Title},
    {StoreHair,          "Store Hair",                 "store", StoreHome},
    {StoreHats,          "Store Hats",                 "store", StoreHome},
    {StoreTorso,         "Store Torso",                "store", StoreHome},
    {StoreShoes,         "Store Shoes",                "store", StoreHome},
    {StoreGlasses,       "Store Glasses",              "store", StoreHome},
    {StoreFace,          "Store Face",                 "store", StoreHome},
    {Coins,              "Store IAP",                  "store", StoreHome},
    {Settings,           "Settings",                   "title", Title},
    {Stats,              "Stats",                      "title", Settings},
    {Credits,            "Credits",                    "title", Settings},
});
// clang-format on

std::string playingMusic(GameHarness& game) {
    // The list also holds one-off effects and tracks that have ended, so a sound counts as music
    // while it loops and has not been stopped. The search starts at the oldest entry: if a
    // different track from the page before were still looping, its name would be returned and the
    // comparison in visitAndReturn would fail.
    for (const auto& sound : game.sounds().played) {
        if (sound.loop && !sound.stopped)
            return sound.name;
    }
    // With no loop running the name is empty, which matches no page's music, so a silent page
    // fails too.
    return {};
}

/// Goes there twice, to leave once by the back key and once by the back button.
void visitAndReturn(GameHarness& game, const Page& page) {
    SCOPED_TRACE(page.screenName);
    game.openPage(page.state);
    EXPECT_EQ(game.host.calls("setScreenName").back(), page.screenName);
    EXPECT_EQ(playingMusic(game), page.music);
    // Exactly one page may be visible, so the page that was left must be gone by now.
    EXPECT_EQ(game.visibleNodes<MenuPage>().size(), 1U);
    game.goBack();
    EXPECT_EQ(game.menu().currentState, page.backLeadsTo);

    game.openPage(page.state);
    game.tapButton("back");
    // The tap only requests the change, which follows after the button's shot, so the state is
    // read once the change has happened.
    game.waitForMenuChange();
    EXPECT_EQ(game.menu().currentState, page.backLeadsTo);
}

class MenuWalk : public testing::TestWithParam<std::tuple<Edition, bool>> {};

TEST_P(MenuWalk, ReachesEveryPageOfTheEditionAndComesBack) {
    const auto [edition, signedIn] = GetParam();
    TestGame game({.edition = edition});
    game.host.signedIn = signedIn;

    // One game runs through the whole table, so a visit starts where the last one ended: on Title,
    // StoreHome or Settings.
    for (const Page& page : pagesOfEveryEdition)
        visitAndReturn(game, page);

    game.openPage(Title);
    game.tapButton("play");
    game.waitForMenuChange();
    // The Google edition puts the choice of mode between the title and the weapons. For the
    // others, play leads straight to the single-player weapons and the walk ends there.
    EXPECT_EQ(game.menu().currentState, edition == Edition::Google ? Mode : WeaponSelectSingle);
    if (edition != Edition::Google)
        return;

    visitAndReturn(game, {Mode, "Mode Select", "title", Title});
    if (signedIn) {
        visitAndReturn(game, {MatchTypes, "Weapon Select BR", "title", Title});
    } else {
        // Signed out, the button must bring up the sign-in text and leave the menu on Mode.
        game.openPage(Mode);
        game.tapButton("battleRoyale");
        game.waitForMenuChange();
        EXPECT_TRUE(game.showsText(game.host.text("NOT_LOGGED_IN_TITLE")));
        EXPECT_EQ(game.menu().currentState, Mode);
    }
}

// Three editions, each signed in and signed out, make six runs.
INSTANTIATE_TEST_SUITE_P(Editions, MenuWalk,
                         testing::Combine(testing::Values(Edition::Google, Edition::Publisher,
                                                          Edition::Other),
                                          testing::Bool()));

class Navigation : public GameTest {
protected:
    void reopenMenuOn(FrontEndStates state) {
        // The start state has to be set before the scene is replaced, because the new menu opens
        // on it.
        app().frontEndStartState = state;
        game.engine().replaceScene(FrontEndScene::createScene());
        game.step(2);
    }
};

// The second tap comes while the first change is still pending. Nothing moves for 13 steps and the
// 14th brings Settings; the further second shows that the second request was dropped and not
// merely queued.
TEST_F(Navigation, AChangeWaitsForTheShotAndTheFirstRequestWins) {
    game.tapButton("settings");
    game.tapButton("customise");
    game.step(13);
    EXPECT_EQ(game.menu().currentState, Title);
    game.step();
    EXPECT_EQ(game.menu().currentState, Settings);
    game.wait(1);
    EXPECT_EQ(game.menu().currentState, Settings);
}

// The point is inside the bounding box, two units from its corner, yet no change may become
// pending. The area that reacts must therefore be tighter than the box.
TEST_F(Navigation, ATapInTheCornerOfAButtonsBoxMissesIt) {
    const engine::Rect box = game.findButton("play")->getBoundingBox();
    game.tap({box.x + 2, box.y + 2});
    EXPECT_FALSE(game.menu().changePending);
}

TEST_F(Navigation, OpeningTheMenuConsumesWhatTheLastSceneLeft) {
    app().consecutiveGames = 4;
    app().showTutorial = false;
    app().showOfflineMessage = true;
    // Calls made while the game started are dropped, so the counts below belong to the reopened
    // menu.
    game.host.forgetCalls();
    reopenMenuOn(StoreHome);
    EXPECT_EQ(game.menu().currentState, StoreHome);
    EXPECT_EQ(app().consecutiveGames, 0);
    EXPECT_TRUE(app().showTutorial);
    EXPECT_EQ(game.host.count("loadAndListQuests"), 1);
    EXPECT_EQ(game.host.count("disconnectMatch"), 1);

    // No start state is set this time. Landing on Title shows that StoreHome was used up by the
    // first opening, and a single toast over both openings shows the same for showOfflineMessage.
    game.engine().replaceScene(FrontEndScene::createScene());
    game.step();
    EXPECT_EQ(game.menu().currentState, Title);
    EXPECT_EQ(game.host.count("showOfflineToast"), 1);
}

// The Menu key must leave the popup alone. The first back press closes the popup without asking to
// quit, and only the second, with nothing in front of the menu, reaches the quit alert.
TEST_F(Navigation, TheBackKeyClosesAPopupBeforeItAsksToQuit) {
    queuePopup({.title = "NOTE"});
    game.pressKey(engine::Key::Menu);
    EXPECT_FALSE(game.popup().isClosing());
    game.pressBack();
    game.wait(0.5);
    EXPECT_FALSE(app().isShowingPopup());
    EXPECT_EQ(game.host.count("showQuitAlert"), 0);
    game.pressBack();
    EXPECT_EQ(game.host.count("showQuitAlert"), 1);
}

TEST_F(Navigation, OnlineStatesAskASignedOutPlayerToSignIn) {
    game.host.signedIn = false;
    for (const FrontEndStates state : {WeaponSelectMulti, StartOnlineMatch, MatchTypes,
                                       WeaponSelectBattleRoyale, StartBattleRoyale}) {
        game.host.forgetCalls();
        game.jumpToState(state);
        EXPECT_EQ(game.menu().currentState, Title);
        // StartOnlineMatch asks with a translated text, while the other four states use the
        // literal "Play Games?".
        EXPECT_TRUE(game.showsText(state == StartOnlineMatch ? text("PLAY_GAMES") : "Play Games?"));
        game.answerYes();
        EXPECT_EQ(game.host.count("beginManualSignIn"), 1);
    }
}

TEST_F(Navigation, ARefusedStartStateOpensTheTitleUnderTheSignInPopup) {
    game.host.signedIn = false;
    reopenMenuOn(WeaponSelectMulti);
    EXPECT_EQ(game.menu().currentState, Title);
    EXPECT_EQ(game.popup().buttonConfig, ButtonConfig::SignIn);
    // Declining must leave a working menu behind, which opening Settings afterwards proves.
    game.answerNo();
    game.openPage(Settings);
}

TEST_F(Navigation, AnUnknownStateIsLoggedAndIgnored) {
    game.openPage(Settings);
    // Lines logged on the way to Settings are taken out first, so the next call returns just those
    // of the bad jump.
    game.log().takeDebugLines();
    game.jumpToState(static_cast<FrontEndStates>(20));
    EXPECT_THAT(game.log().takeDebugLines(),
                ElementsAre("ChangeState error: fromScene: 12 toScene: 20"));
    EXPECT_EQ(game.menu().currentState, Settings);
    // The refused jump must not leave a change pending that would block this one.
    game.openPage(Stats);
}

TEST_F(Navigation, OtherEditionsChooseBetweenTwoMatchTypes) {
    game.host.edition = Edition::Other;
    for (const auto& [state, screenName] :
         {std::pair{WeaponSelectMulti, "Weapon Select Multiplayer"},
          std::pair{WeaponSelectBattleRoyale, "Weapon Select BR"}}) {
        game.jumpToState(MatchTypes);
        EXPECT_EQ(game.host.calls("setScreenName").back(), "Multi Type Select");
        game.tapButton(state);
        game.waitForMenuChange();
        EXPECT_EQ(game.host.calls("setScreenName").back(), screenName);
    }
    game.jumpToState(MatchTypes);
    game.goBack();
    EXPECT_EQ(game.menu().currentState, WeaponSelectSingle);

    // ModeLayer is added by hand, so its texts can be checked in this edition without a route to
    // it.
    game.menu().addChild(engine::create<ModeLayer>());
    EXPECT_THAT(game.visibleTexts(), Contains(text("MULTIPLAYER")));
    EXPECT_FALSE(game.showsText(text("BR_ROYALE")));
}

TEST_F(Navigation, EachWeaponPageStartsItsKindOfGame) {
    for (const auto& [page, screenName] :
         {std::pair{WeaponSelectMulti, "Game Scene Multiplayer"},
          std::pair{MatchTypes, "Game Scene BR"},
          std::pair{WeaponSelectSingle, "Game Scene Singleplayer"}}) {
        reopenMenuOn(page);
        // The flag is cleared before the round starts, so finding it true afterwards means that
        // this start set it. That must happen for the single-player game alone.
        app().extraLifeOfferAvailable = false;
        game.playWithWeapon(WeaponId::GoldenPistols);
        EXPECT_EQ(game.host.calls("setScreenName").back(), screenName);
        EXPECT_EQ(app().onlineMatchNext, page != WeaponSelectSingle);
        EXPECT_EQ(app().extraLifeOfferAvailable, page == WeaponSelectSingle);
    }
    game.restart();
    EXPECT_EQ(app().outfit.weapon, WeaponId::GoldenPistols);
}

// With a fresh save the walk above expects Title here; one finished round turns the way back into
// Mode. The Publisher edition keeps Title even with that round in the save.
TEST_F(Navigation, AfterAFirstRoundTheWeaponPageLeadsBackToTheModes) {
    game.restart({{SaveKey::singlePlayerRounds, 1}});
    game.openPage(WeaponSelectSingle);
    game.goBack();
    EXPECT_EQ(game.menu().currentState, Mode);

    game.host.edition = Edition::Publisher;
    game.openPage(WeaponSelectSingle);
    game.goBack();
    EXPECT_EQ(game.menu().currentState, Title);
}

// Seven single-player rounds are too few and the eighth brings the promotion. The loop then
// restarts the game: with the save as it stands no popup may come, and with promotionShown set
// back to false it must come again.
TEST_F(Navigation, ThePromotionComesOnceEvenWhenTheMenuOpensOnAWeaponPage) {
    game.store().setInt(SaveKey::singlePlayerRounds, 7);
    reopenMenuOn(WeaponSelectMulti);
    EXPECT_FALSE(app().isShowingPopup());

    game.store().setInt(SaveKey::singlePlayerRounds, 8);
    reopenMenuOn(WeaponSelectMulti);
    EXPECT_EQ(game.countSprites("qrn3promo.png"), 1);
    game.answerYes();
    EXPECT_EQ(game.host.count("openOrletLink"), 1);

    for (const bool shownBefore : {true, false}) {
        game.restart(shownBefore ? SaveValues{} : SaveValues{{SaveKey::promotionShown, false}});
        game.openPage(WeaponSelectSingle);
        // Exactly one of the two must be true: the popup is showing, or the promotion was shown
        // before.
        EXPECT_NE(app().isShowingPopup(), shownBefore);
    }
}

TEST_F(Navigation, OnlyTheTwoClassicWeaponPagesHearThatTheQuestsHaveClosed) {
    for (const auto& [page, toasts] :
         {std::pair{Title, 0}, std::pair{MatchTypes, 0}, std::pair{WeaponSelectSingle, 1},
          std::pair{WeaponSelectMulti, 1}}) {
        reopenMenuOn(page);
        // Opening a menu loads the quests as well, so those calls are dropped before the event is
        // sent. Otherwise loadAndListQuests would be counted on Title too.
        game.host.forgetCalls();
        host_events::openQuestsClosed();
        game.wait(0.5);
        EXPECT_EQ(game.host.count("localToast"), toasts);
        EXPECT_EQ(game.host.count("loadAndListQuests"), toasts);
    }
}

} // namespace
} // namespace quorrin
