/*
 * Checks how popups are laid out, queued, answered and closed. Tests queue them through
 * `queuePopup`, or through the fixture's `ask`, whose callbacks add a digit to `answers`, so that
 * string records which answers ran and in what order. Taps and the back key then go through the
 * game as a player's would, with waits or steps where a popup needs time to close. The last tests
 * measure the labels and the line breaking.
 */
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Layout.h"
#include "game/app/Text.h"
#include "game/app/ZalvoPopup2.h"
#include "tests/game/GameTest.h"

namespace quorrin {
namespace {

using enum ZalvoPopup2::ButtonConfig;
using testing::Contains;

class Popup : public GameTest {
protected:
    /// Notes in `answers` which of its callbacks run.
    ZalvoPopup2& ask(ButtonConfig layout) {
        return *queuePopup({.layout = layout,
                            .itemFrame = "alertsIcon.png",
                            .onFirst = [this] { answers += '1'; },
                            .onSecond = [this] { answers += '2'; }});
    }

    // Relies on the window being the popup's first child.
    static float windowWidth(const ZalvoPopup2& popup) {
        return widthOf(*popup.getChildren().front());
    }

    std::string answers;
};

TEST_F(Popup, EachLayoutHasItsButtonsAndItsAnswerToTheBackKey) {
    // `buttons` holds the first animation of each visible button, the yes button's before the no
    // button's. Other pictures can fill the same two places, as in "facebook twitter".
    struct Case {
        ButtonConfig layout;
        std::string buttons;
        bool icon;
    };
    const Case cases[]{
        {Notice, "yes", false},
        {YesNo, "yes no", false},
        {CarryOn, "yes", false},
        {Waiting, "", false},
        {TwoChoices, "yes no", false},
        {Buttonless, "", false},
        {IconNotice, "yes", true},
        {IconChoices, "yes no", true},
        {SignIn, "yes no", false},
        {MatchWarning, "yes no", false},
        {Share, "facebook twitter", false},
        {Reward, "yes", false},
        {RewardOffer, "yes no", true},
        {RewardDoubled, "yes", true},
        {VideoOffer, "video no", true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.layout));
        answers.clear();
        ZalvoPopup2& popup = ask(expected.layout);
        std::string buttons;
        for (const PopupButton* button : {popup.yesButton, popup.noButton}) {
            if (button->isVisible())
                buttons.append(buttons.empty() ? "" : " ").append(button->getAnimation(0));
        }
        EXPECT_EQ(buttons, expected.buttons);
        EXPECT_EQ(popup.itemIcon->isVisible(), expected.icon);

        game.pressBack();
        game.wait(0.2);
        // The back key closes a popup without running a callback, except that `CarryOn` takes it
        // as its first answer. `Waiting` ignores the key, so the test has to close it by hand
        // before the next case.
        EXPECT_EQ(answers, expected.layout == CarryOn ? "1" : "");
        ASSERT_EQ(app().isShowingPopup(), expected.layout == Waiting);
        if (expected.layout == Waiting)
            app().popupClosed(&popup);
    }
}

TEST_F(Popup, OnlyVisibleButtonsAnswer) {
    ZalvoPopup2& notice = ask(Notice);
    game.tapOn(*notice.noButton);
    game.tap({5, 5});
    EXPECT_FALSE(notice.isClosing());
    game.answerYes();

    ask(TwoChoices).setNewGamePopup(); // Enlarged, which moves its buttons.
    game.answerNo();
    EXPECT_EQ(answers, "12");
}

TEST_F(Popup, OnceClosingItIgnoresTapsAndTheBackKey) {
    ZalvoPopup2& first = ask(CarryOn);
    // A second popup waits behind the first, so that a tap or key press that got through during
    // the closing would answer it and add another 1.
    ask(CarryOn);
    game.sounds().clear();
    game.tapOn(*first.yesButton);
    game.tapOn(*first.yesButton);
    game.pressBack();
    game.wait(0.5);
    EXPECT_EQ(answers, "1");
    EXPECT_EQ(game.sounds().count("buttonClick"), 1);

    game.pressBack();
    game.pressBack();
    game.wait(0.5);
    EXPECT_EQ(answers, "11");
}

// The yes button counts as the last touched until a touch lands elsewhere. A tap beside both
// buttons makes it the no button, though nothing is pressed.
TEST_F(Popup, AnyCloseDipsTheButtonLastTouched) {
    for (const bool touchedBeside : {false, true}) {
        ZalvoPopup2& popup = ask(YesNo);
        const float rest = popup.yesButton->getScaleX();
        if (touchedBeside)
            game.tap({5, 5});
        game.pressBack();
        // Three steps catch the button in the middle of its dip, before the popup has gone.
        game.step(3);
        const PopupButton* dipped = touchedBeside ? popup.noButton : popup.yesButton;
        const PopupButton* still = touchedBeside ? popup.yesButton : popup.noButton;
        EXPECT_LT(dipped->getScaleX(), rest) << touchedBeside;
        EXPECT_EQ(still->getScaleX(), rest) << touchedBeside;
        game.wait(0.2);
    }
}

TEST_F(Popup, NoTouchGetsPastIt) {
    int touchesBelow = 0;
    // The listener returns its new count, which is never zero here and so claims the touch. The
    // last tap shows that it does hear touches once the popup has gone.
    app().currentLayer()->addTouchListener([&](engine::Vec2) { return ++touchesBelow; });
    ask(Notice);
    game.tap({5, 5});
    game.answerYes();
    EXPECT_EQ(touchesBelow, 0);
    game.tap({5, 5});
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(Popup, TheQueueShowsOneAtATimeEachWithItsSound) {
    game.sounds().clear();
    ZalvoPopup2* first = queuePopup({.sound = "thiefItem"});
    ZalvoPopup2* second = queuePopup({.sound = "itemPopup"});
    EXPECT_EQ(app().getTopPopup(), first);
    EXPECT_EQ(app().getLastPopup(), second);
    EXPECT_EQ(game.sounds().count("thiefItem"), 1);

    game.tapOn(*first->yesButton);
    // The second popup is still hidden after eight steps and appears on the next. Its sound comes
    // with it, not when it is queued.
    game.step(8);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(game.sounds().count("itemPopup"), 0);
    game.step();
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(game.sounds().count("itemPopup"), 1);
}

TEST_F(Popup, OneThatAnotherIsPutBeforeComesBackInSilence) {
    game.sounds().clear();
    ZalvoPopup2* first = queuePopup({.sound = "thiefItem"});
    ZalvoPopup2* offer = queuePopup({.layout = VideoOffer, .itemFrame = "secondChanceIcon.png"});
    // The offer was queued last but takes the front, which hides the popup already showing. That
    // one has played its sound and must not repeat it on its return.
    app().showPopupFirst(offer);
    EXPECT_FALSE(first->isVisible());
    game.answerNo();
    game.wait(0.2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(game.sounds().count("thiefItem"), 1);
}

TEST_F(Popup, EveryWayOutOfAVideoOfferResumesTheEngine) {
    const std::function<void()> waysOut[]{[&] { game.answerYes(); }, [&] { game.answerNo(); },
                                          [&] { game.pressBack(); }};
    for (const auto& leave : waysOut) {
        ask(VideoOffer);
        // The test pauses the engine itself, so each way out has to resume it. The back key does
        // so without running a callback, which is why `answers` ends as "12".
        game.engine().pause();
        leave();
        EXPECT_FALSE(game.engine().isPaused());
    }
    EXPECT_EQ(answers, "12");
}

TEST_F(Popup, ASceneWithoutAQueueDropsPopupsButStillPays) {
    // A plain scene has nowhere to queue a popup. The reward must not depend on its popup being
    // shown.
    game.engine().replaceScene(engine::create<engine::Scene>());
    game.step();
    app().showKillRewardCoinPopup(100);
    game.step();
    EXPECT_FALSE(app().isShowingPopup());
    EXPECT_EQ(app().coins, 100);
}

TEST_F(Popup, AnItemTakesTheBodysPlaceAndTheBodyBecomesItsCaption) {
    // Only `Notice` has room for the body as a caption, in capitals. `YesNo` shows the item and
    // its text without it.
    for (const ButtonConfig layout : {Notice, YesNo}) {
        ZalvoPopup2* popup = queuePopup({.layout = layout,
                                         .title = "Title",
                                         .body = "Well done",
                                         .showItem = true,
                                         .itemFrame = "hats/ICONHATpirate.png",
                                         .itemText = "Hat"});
        EXPECT_THAT(game.visibleTexts(), testing::IsSupersetOf({"Title", "Hat"}));
        EXPECT_THAT(game.visibleTexts(), Contains("WELL DONE").Times(layout == Notice ? 1 : 0));
        EXPECT_EQ(game.countSprites("hats/ICONHATpirate.png"), 1);
        // A casing 0.4 of the window's height, and the icon's canvas 0.35 of that.
        const float windowHeight = heightOf(*popup->getChildren().front());
        // For a window 500 high, the icon is 0.35 * 0.4 * 500 = 70 high.
        EXPECT_NEAR(heightOf(*popup->itemIcon), 0.35f * 0.4f * windowHeight, 0.5f);
        app().popupClosed(popup);
    }
}

TEST_F(Popup, ABodyIsBrokenUpToThreeLinesAndThenShrunk) {
    const auto repeated = [](std::string_view word, int times) {
        std::string text(word);
        while (--times > 0)
            text.append(" ").append(word);
        return text;
    };
    struct Case {
        std::string body;
        bool wrap;
        int lines;
        bool shrunk;
    };
    // With `wrap`, the body's own line break is replaced and new ones go in by length: 7 words
    // take two lines, 11 take three, and 40 stay at three and shrink. Without it, the text keeps
    // its own breaks and can only shrink. Breaks need a space, so 90 letters in a row stay on one
    // line.
    const Case cases[]{
        {"one\ntwo", true, 1, false},          {"one\ntwo", false, 2, false},
        {repeated("word", 7), true, 2, false}, {repeated("word", 11), true, 3, false},
        {repeated("word", 40), true, 3, true}, {repeated("word", 7), false, 1, true},
        {std::string(90, 'w'), true, 1, true}, {std::string(90, 'w') + " w", true, 2, true},
    };
    // An empty body gives the scale of a label that did not have to shrink. The popups stay
    // queued, as their labels can be measured without being shown.
    const float fullScale = queuePopup({})->bodyLabel->getScaleX();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.body);
        const ZalvoPopup2& popup =
            *queuePopup({.title = expected.body, .body = expected.body, .wrap = expected.wrap});
        EXPECT_EQ(std::ranges::count(popup.bodyLabel->getString(), '\n') + 1, expected.lines);
        EXPECT_EQ(popup.bodyLabel->getScaleX() < fullScale, expected.shrunk);
        EXPECT_LE(widthOf(*popup.bodyLabel), 0.75f * windowWidth(popup));
        EXPECT_LE(widthOf(*popup.titleLabel), 0.75f * windowWidth(popup));
    }
}

TEST(PopupText, LinesBreakAtTheNearestSpace) {
    // The ideal break is the middle. In "aa bb cc dd" the space at index 5 is nearest to it, while
    // in "aaa b ccc" those at 3 and 5 are equally near to 4 and the first wins. With fewer spaces
    // than breaks, there are fewer lines than asked for.
    EXPECT_EQ(brokenIntoLines("aa bb cc dd", 2), "aa bb\ncc dd");
    EXPECT_EQ(brokenIntoLines("aaa b ccc", 2), "aaa\nb ccc") << "the earlier of two";
    EXPECT_EQ(brokenIntoLines("aaaaaaaa b", 3), "aaaaaaaa\nb");
}

TEST(PopupText, TrueTypeBodiesKeepTheirCaseAndLines) {
    TestGame game({.language = "ja"});
    EXPECT_EQ(queuePopup({.body = "One\ntwo"})->bodyLabel->getString(), "One\ntwo");
}

} // namespace
} // namespace quorrin
