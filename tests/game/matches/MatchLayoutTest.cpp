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
