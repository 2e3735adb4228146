/*
 * Measures where labels and figures of the match scenes end up on the screen, and checks that
 * texts keep to their places, stay visible and do not cover each other. Each test is run for
 * English and Japanese, and the online lobby also for four screen sizes. Rectangles are compared
 * after onScreen() has brought them into one coordinate system, in which y grows upwards, so that
 * "below" means a smaller y.
 */
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/Layout.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"
#include "tests/game/GameTest.h"

#include <algorithm>

namespace quorrin {
namespace {

using engine::Label;
using engine::Rect;

/// By more than a rounding error.
bool overlap(const Rect& one, const Rect& other) {
    // Edges that touch or sink into each other by up to half a unit do not count: a right edge at
    // 100 overlaps a left edge at 99.4, but not one at 99.6.
    constexpr float error = 0.5f;
    return one.x + error < other.right() && other.x + error < one.right() &&
           one.y + error < other.top() && other.y + error < one.top();
}

/// In each language, as the bitmap and the TrueType texts are laid out apart.
class MatchLayout : public testing::TestWithParam<const char*> {
protected:
    /// Where the first label with that text lies on the screen.
    Rect placeOf(std::string_view text) {
        // Only visible labels with exactly this text are considered. Where two share it the first
        // wins, so a test has to pick a text that is unique on the screen; a missing one fails
        // through require() before it is dereferenced.
        const std::vector<Label*> labels = game.visibleNodes<Label>();
        const auto found = std::ranges::find(labels, text, &Label::getString);
        require(found != labels.end(), "the text " + std::string(text));
        return onScreen(**found);
    }

    TestGame game{{.language = GetParam(), .save = {{SaveKey::singlePlayerRounds, 1}}}};
};

TEST_P(MatchLayout, ANameIsCentredUnderTheFigureWithTheWinsBelowIt) {
    game.beginOnlineMatch();
    game.connectRoom();
    const Rect name = placeOf("Tester");
    const Rect figure = onScreen(*game.onlineMatch().avatars.front());
    // The name may be off centre by up to half the figure's width.
    EXPECT_NEAR(name.centre().x, figure.centre().x, 0.5f * figure.width);
    EXPECT_LT(name.centre().y, figure.centre().y);
    EXPECT_LE(placeOf(game.host.text("WINS") + ": 0").top(), name.y + 0.5f);
}

TEST_P(MatchLayout, TheRoyaleLobbyShowsTheWholeNameOnTheScreenOverNoOtherText) {
    const float width = game.engine().visibleSize().width;
    const float height = game.engine().visibleSize().height;
    for (const char* name : {"Tester", "The Quickest Draw In The Wild West"}) {
        // The name is set before the lobby is begun, so each pass lays out a new lobby with its
        // own name.
        game.host.displayName = name;
        game.beginBattleRoyale();
        const BRScene& match = game.battleRoyale();
        game.waitUntil([&] { return match.lobbyStarted; });
        const Rect shown = placeOf(name);
        EXPECT_GE(shown.x, 0) << name;
        EXPECT_LE(shown.right(), width + 0.01f) << name;
        // The same height is demanded of both names, so a long one may not be made to fit by
        // shrinking it. On a screen 720 high that is 36.
        EXPECT_NEAR(shown.height, 0.05f * height, 0.5f) << name;
        for (const Label* label : game.visibleNodes<Label>()) {
            if (label->getString() != name && !label->getString().empty()) {
                EXPECT_FALSE(overlap(shown, onScreen(*label)))
                    << name << " over " << label->getString();
            }
        }
    }
}

TEST_P(MatchLayout, AWinnersCoinsStayInsideThePanel) {
    game.startOnlineMatch(2);
    // The opponent falls first, so the result is settled as soon as the player dies. 200 points
    // win, which gives the longer text with the coins in it.
    game.reportDeath(1, 0);
    game.dieInMatch(200);
    const MultiScene& match = game.onlineMatch();
    EXPECT_LE(onScreen(*match.resultLabel).right(),
              match.resultsPanel.bounds.right() - 0.49f * match.resultsPanel.tile.width);
}

TEST_P(MatchLayout, ALongScoreDoesNotRunIntoItsCoins) {
    game.startBattleRoyale();
    BRScene& match = game.battleRoyale();
    game.loseRound();
    // 50th place pays a bonus of 11. Left at the full field of 85 or more the bonus would be 0,
    // and placeOf() could find the total in place of the round's coins.
    match.roundCoins = 770;
    match.playersRemaining = 50; // With its bonus, the total above the panel reads otherwise.
    match.score = 12345;
    game.waitForResults();
    EXPECT_LT(placeOf("12345").right(), placeOf("770  C").x);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchLayout, testing::Values("en", "ja"));

/// Names in an online lobby of four, in each language and at a narrow and a wide screen.
class LobbyNames : public testing::TestWithParam<std::tuple<const char*, engine::Size>> {
protected:
    TestGame game{{.frame = std::get<1>(GetParam()), .language = std::get<0>(GetParam())}};
};

constexpr int nameTag = 1, winsTag = 2; // Of the figure's children

TEST_P(LobbyNames, StandOnOneLineUnderTheFigureAndALongOneSpansTwoHeads) {
    game.beginOnlineMatch();
    game.connectRoom();
    // The names cover a cut one, one of exactly 20 bytes that stays whole, and one with letters of
    // two bytes.
    game.addOpponent(1, "The Quickest Draw In Town"); // Cut to 18 bytes and "..."
    game.addOpponent(2, "xXSniperWolfKing2000");
    game.addOpponent(3, "Åsa Звезда");
    const engine::Size screen = game.engine().visibleSize();

    std::vector<Rect> texts;
    for (const engine::Skeleton* figure : game.onlineMatch().avatars) {
        const auto& name = *figure->getChildByTag<Label>(nameTag);
        const auto& wins = *figure->getChildByTag<Label>(winsTag);
        const std::string& text = name.getString();
        EXPECT_EQ(std::ranges::count(text, '\n'), 0) << text;
        // The length is in bytes: the name with the Cyrillic word has ten characters but 17 bytes,
        // so it takes this branch, while "Tester" takes the other.
        if (text.size() > 14) {
            const auto head = figure->getAttachment("head");
            ASSERT_TRUE(head);
            // Both widths are in the figure's own coordinates, so the figure's scale needs no part
            // in this.
            EXPECT_NEAR(name.getContentSize().width * name.getScaleX(),
                        2 * head->size.width * head->scaleX * head->boneScaleX, 0.01f)
                << text;
        } else {
            // The label is a child of the figure, so the product of both scales is what shows on
            // the screen: 0.6 whatever size the figure has.
            EXPECT_FLOAT_EQ(name.getScaleX() * figure->getScaleX(), 0.6f) << text;
        }
        EXPECT_FLOAT_EQ(wins.getScaleX() * figure->getScaleX(), 0.45f);
        // Centred labels would touch at half the sum of their heights, so 0.55 leaves a small gap:
        // heights of 30 and 20 put the centres 27.5 apart.
        EXPECT_NEAR(wins.getPositionY(),
                    name.getPositionY() - 0.55f * (heightOf(wins) + heightOf(name)), 0.01f);

        // Centred under the figure, unless that would take it off the screen.
        const Rect shown = onScreen(name);
        EXPECT_GE(shown.x, -0.01f) << text;
        EXPECT_LE(shown.right(), screen.width + 0.01f) << text;
        // A name that reaches an edge has been pushed back onto the screen and may be off centre.
        if (shown.x > 0.01f && shown.right() < screen.width - 0.01f) {
            EXPECT_FLOAT_EQ(name.getPositionX(), 0) << text;
        }
        texts.push_back(shown);
        texts.push_back(onScreen(wins));
    }
    // Each pair is compared once. The list alternates names and wins, so index 2 * n is the name
    // of figure n and the next one its wins.
    for (std::size_t one = 0; one < texts.size(); ++one) {
        for (std::size_t other = one + 1; other < texts.size(); ++other)
            EXPECT_FALSE(overlap(texts[one], texts[other])) << one << " and " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndScreens, LobbyNames,
    testing::Combine(testing::Values("en", "ja"),
                     testing::Values(engine::Size{1280, 720}, engine::Size{2340, 1080},
                                     engine::Size{1024, 768}, engine::Size{480, 320})));

} // namespace
} // namespace quorrin
