#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"
#include "tests/game/GameTest.h"

#include <algorithm>

namespace quorrin {
namespace {

using engine::Label;
using engine::Rect;

/// In each language, as the bitmap and the TrueType texts are laid out apart.
class MatchLayout : public testing::TestWithParam<const char*> {
protected:
    /// Where the first label with that text lies on the screen.
    Rect placeOf(std::string_view text) {
        const std::vector<Label*> labels = game.visibleNodes<Label>();
        const auto found = std::ranges::find(labels, text, &Label::getString);
        require(found != labels.end(), "the text " + std::string(text));
        return onScreen(**found);
    }

    TestGame game{{.language = GetParam(), .save = {{SaveKey::singlePlayerRounds, 1}}}};
};

TEST_P(MatchLayout, ANameAndTheWinsHangBelowTheFeet) {
    game.beginOnlineMatch();
    game.connectRoom();
    const Rect name = placeOf("Tester");
    engine::Skeleton& figure = *game.onlineMatch().avatars.front();
    figure.clearTracks();
    figure.setToSetupPose(); // The waiting pose has an unseen margin.
    EXPECT_LE(name.top(), onScreen(figure).y + 0.25f * name.height);
    EXPECT_LE(placeOf(game.host.text("WINS") + ": 0").top(), name.y + 1);
}

TEST_P(MatchLayout, TheRoyaleLobbyShowsTheWholeNameOnTheScreen) {
    const float width = game.engine().visibleSize().width;
    const float height = game.engine().visibleSize().height;
    for (const char* name : {"Tester", "The Quickest Draw In The Wild West"}) {
        game.host.displayName = name;
        game.beginBattleRoyale();
        const BRScene& match = game.battleRoyale();
        game.waitUntil([&] { return match.lobbyStarted; });
        const Rect shown = placeOf(name);
        EXPECT_LE(shown.right(), width) << name;
        EXPECT_GE(shown.x, 0.6f * width) << name; // Clear of the statistics
        if (std::string_view(name) == "Tester") {
            EXPECT_NEAR(shown.height, 0.05f * height, 0.5f);
        }
    }
}

TEST_P(MatchLayout, AWinnersCoinsStayInsideThePanel) {
    game.startOnlineMatch(2);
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
    match.roundCoins = 770;
    match.playersRemaining = 50; // With its bonus, the total above the panel reads otherwise.
    match.score = 12345;
    game.waitForResults();
    EXPECT_LT(placeOf("12345").right(), placeOf("770  C").x);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchLayout, testing::Values("en", "ja"));

/// By more than a rounding error.
bool overlap(const Rect& one, const Rect& other) {
    constexpr float error = 0.5f;
    return one.x + error < other.right() && other.x + error < one.right() &&
           one.y + error < other.top() && other.y + error < one.top();
}

/// Names in an online lobby of four, in each language and at a narrow and a wide screen.
class LobbyNames : public testing::TestWithParam<std::tuple<const char*, engine::Size>> {
protected:
    TestGame game{{.frame = std::get<1>(GetParam()), .language = std::get<0>(GetParam())}};
};

TEST_P(LobbyNames, ALongOneSpansTwoHeadsOnTwoLinesIfTheyShowItLarger) {
    game.beginOnlineMatch();
    game.connectRoom();
    game.addOpponent(1, "The Quickest Draw In Town"); // Cut, and broken at a space,
    game.addOpponent(2, "xXSniperWolfKing2000");      // between letters,
    game.addOpponent(3, "Åsa Звезда");                // or not at all, being only a little long.
    const float height = game.engine().visibleSize().height;
    const float lowerLine = 0.9f * 0.175f * height; // Where the lobby draws it

    std::vector<Rect> texts;
    float shortLine = 0;
    for (const engine::Skeleton* figure : game.onlineMatch().avatars) {
        std::vector<const Label*> labels;
        for (const auto& child : figure->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                labels.push_back(label);
        }
        ASSERT_EQ(labels.size(), 2u);
        const Label& name = *labels[0];
        const std::string& text = name.getString();
        const auto lines = static_cast<float>(1 + std::ranges::count(text, '\n'));
        const float lineHeight = onScreen(name).height / lines;
        if (text == "Tester")
            shortLine = lineHeight;
        if (text.size() > 14) {
            const auto head = figure->getAttachment("head");
            ASSERT_TRUE(head);
            EXPECT_LE(name.getContentSize().width * name.getScaleX(),
                      2.01f * head->size.width * head->scaleX * head->boneScaleX)
                << text;
        }
        EXPECT_EQ(lines, text.starts_with("The") || text.starts_with("xX") ? 2 : 1) << text;
        if (lines > 1) {
            // On one line, they would be about half the size.
            EXPECT_GE(lineHeight, 0.6f * shortLine) << text;
            EXPECT_LE(lineHeight, 1.01f * shortLine) << text;
        }
        EXPECT_GT(onScreen(*labels[1]).y, lowerLine) << text;
        for (const Label* label : labels)
            texts.push_back(onScreen(*label));
    }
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
