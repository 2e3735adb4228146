#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "game/app/UpCalls.h"
#include "game/app/ZalvoPopup2.h"
#include "tests/game/GameTest.h"
#include "tests/support/engine/FullDisk.h"

namespace quorrin {
namespace {

using namespace testing;
using support::FullDisk;

class UnsavedProgress : public GameTest {
protected:
    /// A change that the game saves at once.
    void earnACoin() {
        app().addToCoins(1);
        game.step();
    }

    std::string folder() { return game.engine().files().writablePath(); }

    void expectNoticeOnShow() {
        ASSERT_TRUE(app().isShowingPopup());
        const ZalvoPopup2& notice = game.popup();
        EXPECT_EQ(notice.titleLabel->getString(), text("SAVE_FAILED_TITLE"));
        // The folder keeps its case under a body in capitals.
        EXPECT_THAT(notice.bodyLabel->getString(), EndsWith("\n" + folder()));
    }

    /// The warning of a failed write is expected here.
    void forgetTheWarning() {
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("the disk is full")));
    }
};

TEST_F(UnsavedProgress, TheMenuSaysOnceForEachRunOfFailuresWhereTheSaveCannotBeWritten) {
    for (int run = 0; run < 2; ++run) {
        {
            const FullDisk full;
            earnACoin();
            expectNoticeOnShow();
            game.answerYes();
            earnACoin();
            EXPECT_FALSE(app().isShowingPopup()) << "only the first failure is news";
        }
        forgetTheWarning();
        earnACoin();
        EXPECT_FALSE(app().isShowingPopup());
    }
    EXPECT_EQ(game.store().getInt("c1"), 6);
}

TEST_F(UnsavedProgress, ARoundIsNotInterruptedAndTheMenuTellsAfterwards) {
    game.startRound();
    {
        const FullDisk full;
        earnACoin();
        EXPECT_FALSE(app().isShowingPopup());
        game.engine().replaceScene(upcall::createFrontEndScene());
        game.step(2);
        expectNoticeOnShow();
    }
    forgetTheWarning();
}

TEST(UnsavedProgressInJapanese, TheNoticeIsTranslated) {
    TestGame game({.language = "ja"});
    {
        const FullDisk full;
        game.app().addToCoins(1);
        game.step();
        EXPECT_EQ(game.popup().titleLabel->getString(), game.host.text("SAVE_FAILED_TITLE"));
        EXPECT_THAT(game.host.text("SAVE_FAILED_TITLE"), Not(HasSubstr("SAVE")));
    }
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("the disk is full")));
}

} // namespace
} // namespace quorrin
