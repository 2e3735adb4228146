/*
 * Makes saving fail and checks when, where and in which words the player is told. FullDisk makes
 * writes fail for as long as it is in scope, and OtherCopy locks the data folder in the same way,
 * so the blocks in the tests mark how long each trouble lasts. Failures during play must leave the
 * game usable and the coins counted, whereas a save that cannot be opened at launch ends the game
 * once the notice is answered. Expected warnings are taken out of the harness's list of problems
 * after the failure.
 */
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "game/app/UpCalls.h"
#include "game/app/ZalvoPopup2.h"
#include "tests/game/GameTest.h"
#include "tests/support/engine/FullDisk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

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
        // Exactly one entry must be there, even where two coins were earned on the full disk.
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("the disk is full")));
    }
};

TEST_F(UnsavedProgress, TheMenuSaysOnceForEachRunOfFailuresWhereTheSaveCannotBeWritten) {
    // In each run the first coin brings the notice and the second does not. The coin earned after
    // the block is written normally, which ends the run, so that the next failure is news again.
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
    // Two runs of three coins each: those earned while the disk was full must reach the save too.
    EXPECT_EQ(game.store().getInt("c1"), 6);
}

TEST_F(UnsavedProgress, ARoundIsNotInterruptedAndTheMenuTellsAfterwards) {
    game.startRound();
    {
        const FullDisk full;
        earnACoin();
        EXPECT_FALSE(app().isShowingPopup());
        // The scene changes while the disk is still full, and no further coin is earned, so the
        // notice shown next must stem from the failure during the round.
        game.engine().replaceScene(upcall::createFrontEndScene());
        game.step(2);
        expectNoticeOnShow();
    }
    forgetTheWarning();
}

/// Holds the data folder as another copy of the game would.
class OtherCopy {
public:
    // The lock belongs to this opening of the folder and so shuts out others within the same
    // process too. LOCK_NB makes a folder that is already locked fail the check instead of
    // blocking the test.
    explicit OtherCopy(const std::string& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0);
    }
    // A copy would close the same descriptor a second time.
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    // Closing the only descriptor also gives up the lock.
    ~OtherCopy() { close(descriptor); }

private:
    int descriptor;
};

TEST_F(UnsavedProgress, AGameThatCannotOpenItsSaveSaysWhyAndEndsWhenTold) {
    const std::string where = folder();
    const std::string save = where + "save.db";
    const struct {
        const char* title;
        const char* body;
        std::function<void()> prepare;
    } starts[] = {
        {"ALREADY_RUNNING_TITLE", "ALREADY_RUNNING_BODY", [] {}},
        {"SAVE_FAILED_TITLE", "SAVE_FAILED_AT_START_BODY",
         [&] {
             // This runs for both ways of answering. The first time it removes the save file, the
             // second time the empty folder left by the first. A folder of that name cannot be
             // opened as a database.
             std::filesystem::remove(save);
             std::filesystem::create_directory(save);
         }},
    };
    bool inUse = true;
    for (const auto& [title, body, prepare] : starts) {
        for (const bool byTheBackKey : {false, true}) {
            // The game is stopped first, so that its files can be replaced and the folder locked
            // while it is not running.
            game.stop();
            prepare();
            // Lives until the end of this pass, so the lock is held through the restart and the
            // answer and is free again for the next pass.
            std::optional<OtherCopy> other;
            if (inUse)
                other.emplace(where);
            game.restart();
            ASSERT_TRUE(app().isShowingPopup()) << title;
            const ZalvoPopup2& notice = game.popup();
            EXPECT_EQ(notice.titleLabel->getString(), text(title));
            EXPECT_THAT(notice.bodyLabel->getString(),
                        AllOf(StartsWith(text(body).substr(0, 10)), EndsWith("\n" + where)));
            EXPECT_FALSE(game.engine().hasEnded());
            if (byTheBackKey)
                game.pressBack();
            else
                game.tapOn(*notice.yesButton);
            game.step(2);
            EXPECT_TRUE(game.engine().hasEnded()) << title;
        }
        inUse = false;
    }
    EXPECT_THAT(game.takeProblems(), IsEmpty());
}

TEST(UnsavedProgressInJapanese, TheNoticeIsTranslated) {
    TestGame game({.language = "ja"});
    {
        const FullDisk full;
        game.app().addToCoins(1);
        game.step();
        EXPECT_EQ(game.popup().titleLabel->getString(), game.host.text("SAVE_FAILED_TITLE"));
        // Guards against a title that falls back to its key, which contains "SAVE" and would
        // satisfy the comparison above on both sides.
        EXPECT_THAT(game.host.text("SAVE_FAILED_TITLE"), Not(HasSubstr("SAVE")));
    }
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("the disk is full")));
}

} // namespace
} // namespace quorrin
