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

bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() &&
           other.y < one.top();
}

TEST_P(MatchLayout, ALongNameSpansTwoHeadsOnLinesAsLargeAsAShortName) {
    game.beginOnlineMatch();
    game.connectRoom();
    game.addOpponent(1, "The Quickest Draw In Town"); // Cut, and broken at a space,
    game.addOpponent(2, "xXSniperWolfKing2000");      // between letters,
    game.addOpponent(3, "はやうち丸");                // and on one line, which suffices.
    const float shortLine = placeOf("Tester").height;

    std::vector<Rect> texts;
    for (const engine::Skeleton* figure : game.onlineMatch().avatars) {
        std::vector<const Label*> labels;
        for (const auto& child : figure->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get()))
                labels.push_back(label);
        }
        ASSERT_EQ(labels.size(), 2u);
        const Label& name = *labels[0];
        const auto head = figure->getAttachment("head");
        ASSERT_TRUE(head);
        const std::string& text = name.getString();
        const auto lines = static_cast<float>(1 + std::ranges::count(text, '\n'));
        if (text.size() > 14) {
            EXPECT_LE(name.getContentSize().width * name.getScaleX(),
                      2.01f * head->size.width * head->scaleX * head->boneScaleX)
                << text;
        }
        EXPECT_GE(onScreen(name).height / lines, 0.85f * shortLine) << text;
        EXPECT_EQ(lines, text == "はやうち丸" || text == "Tester" ? 1 : 2) << text;
        if (lines > 1) {
            EXPECT_LE(onScreen(name).height / lines, 1.01f * shortLine) << text;
        }
        for (const Label* label : labels)
            texts.push_back(onScreen(*label));
    }
    for (std::size_t one = 0; one < texts.size(); ++one) {
        for (std::size_t other = one + 1; other < texts.size(); ++other)
            EXPECT_FALSE(overlap(texts[one], texts[other])) << one << " and " << other;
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

} // namespace
} // namespace quorrin
