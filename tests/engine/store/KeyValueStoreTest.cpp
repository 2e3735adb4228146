#include "engine/store/KeyValueStore.h"

#include "engine/core/Errors.h"
#include "tests/support/engine/FullDisk.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <random>
#include <thread>

namespace engine {
namespace {

using namespace testing;
using support::FullDisk;
namespace fs = std::filesystem;

class Store : public Test {
protected:
    void TearDown() override { EXPECT_THAT(log.takeWarnings(), IsEmpty()); }

    KeyValueStore open() { return KeyValueStore(folder.path()); }

    std::string refusal() {
        try {
            open();
        } catch (const StartupError& error) {
            return error.what();
        }
        return "none";
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
};

TEST_F(Store, KeepsEachTypeAndGivesTheFallbackForAnother) {
    {
        KeyValueStore store = open();
        store.setInt("coins", -7);
        store.setBool("music", true);
        store.setString("it's; --", "0012");
    }
    const KeyValueStore store = open();
    EXPECT_EQ(store.getInt("coins"), -7);
    EXPECT_TRUE(store.getBool("music"));
    EXPECT_EQ(store.getString("it's; --"), "0012");
    EXPECT_EQ(store.getInt("it's; --", 3), 3);
    EXPECT_EQ(store.getString("coins", "n"), "n");
    EXPECT_TRUE(store.getBool("absent", true));
}

TEST_F(Store, RefusesASecondGameInTheSameFolder) {
    const KeyValueStore first = open();
    EXPECT_THAT(refusal(), HasSubstr("another copy of the game"));
}

TEST_F(Store, SetsADamagedSaveAsideAndGoesOnFromTheBackup) {
    {
        KeyValueStore store = open();
        store.setInt("coins", 50);
        store.flush();
        store.setInt("coins", 60);
        ASSERT_TRUE(store.backUp());
    }
    const std::string whole = folder.read("save.db");
    const std::size_t page = 4096;
    const std::string damages[] = {
        "no database at all, but long enough to be taken for one", whole.substr(0, page + 100),
        whole.substr(0, whole.size() - page) + std::string(page, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        folder.write("save.db", damaged);
        EXPECT_EQ(open().getInt("coins"), 50);
        const std::string keptAs = "save.db.damaged" + std::to_string(++number);
        EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_TRUE(folder.read(keptAs) == damaged) << keptAs;
    }
}

TEST_F(Store, AnEmptySaveHoldsNothingToKeep) {
    {
        KeyValueStore store = open();
        store.setInt("coins", 50);
        store.flush();
        ASSERT_TRUE(store.backUp());
    }
    folder.write("save.db", "");
    EXPECT_EQ(open().getInt("coins"), 50);
    EXPECT_THAT(log.takeWarnings(), ElementsAre(AllOf(HasSubstr("save.db is empty"),
                                                      HasSubstr("going on from the backup"))));
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged1"));
}

TEST_F(Store, WithADamagedBackupTooItStartsAfreshAndKeepsBoth) {
    folder.write("save.db", "the save, beyond repair");
    folder.write("save.bak", "the backup, no better");
    KeyValueStore store = open();
    store.backUp();
    EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("starting afresh")));
    EXPECT_EQ(folder.read("save.db.damaged1"), "the save, beyond repair");
    EXPECT_EQ(folder.read("save.bak.damaged1"), "the backup, no better");
}

TEST_F(Store, OnAFullDiskAWriteIsLoggedOnceKeptAndTriedAgain) {
    {
        KeyValueStore store = open();
        int failures = 0;
        store.whenWritesFail([&] { ++failures; });
        store.setInt("coins", 1);
        store.flush();
        store.backUp();
        const std::string backup = folder.read("save.bak");
        {
            const FullDisk full;
            store.setInt("coins", 2);
            EXPECT_FALSE(store.flush());
            store.setInt("coins", 3);
            EXPECT_FALSE(store.flush());
            for (int backup = 0; backup < 5; ++backup)
                EXPECT_FALSE(store.backUp());
        }
        EXPECT_THAT(log.takeWarnings(), ElementsAre(AllOf(HasSubstr("save.db cannot be written"),
                                                          HasSubstr("the disk is full")),
                                                    HasSubstr("save.bak cannot be written")));
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(store.getInt("coins"), 3);
        EXPECT_TRUE(folder.read("save.bak") == backup);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(log.takeDebugLines(), Contains(HasSubstr("save.db is written again")));
        EXPECT_TRUE(store.backUp());
        EXPECT_THAT(log.takeWarnings(), ElementsAre(AllOf(HasSubstr("save.bak cannot be written"),
                                                          HasSubstr("(5 times in all)"))));

        // A second time the disk fills is news again.
        const FullDisk full;
        store.setInt("coins", 4);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(failures, 2);
        EXPECT_FALSE(store.flush()) << "nothing new, but still not saved";
        log.takeWarnings();
    }
    EXPECT_EQ(open().getInt("coins"), 4) << "the store flushes as it closes";
}

/// The files of the folder that are empty.
std::vector<std::string> emptyFiles(const support::TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
        if (file.is_regular_file() && file.file_size() == 0)
            names.push_back(file.path().filename());
    return names;
}

TEST_F(Store, OnAFullDiskAtStartItSaysSoAndLeavesNothingEmpty) {
    const auto killedWhileWriting = [this] {
        if (fork() == 0) {
            auto* store = new KeyValueStore(folder.path()); // Never closed.
            store->setInt("coins", 7);
            store->flush();
            std::_Exit(0);
        }
        wait(nullptr);
    };
    const struct {
        const char* name;
        std::function<void()> prepare;
    } starts[] = {
        {"a first start", [] {}},
        {"a save that was closed", [this] { open().setInt("coins", 7); }},
        {"a save whose writer was killed", killedWhileWriting},
        {"an empty save", [this] { folder.write("save.db", ""); }},
        {"a damaged save", [this] { folder.write("save.db", "no database at all, but long"); }},
    };
    for (const auto& [name, prepare] : starts) {
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        prepare();
        const auto emptyBefore = emptyFiles(folder);
        {
            const FullDisk full;
            EXPECT_THAT(refusal(),
                        AllOf(HasSubstr("cannot open the save"), HasSubstr("the disk is full")))
                << name;
        }
        EXPECT_EQ(emptyFiles(folder), emptyBefore) << name;
        log.takeWarnings();
    }
}

TEST_F(Store, AReadOnlyFolderOrSaveIsRefusedAndLeftAsItWas) {
    const struct {
        mode_t folder;
        mode_t save;
    } cases[] = {{0555, 0644}, {0777, 0444}};
    for (const auto& [folderMode, saveMode] : cases) {
        open().setInt("coins", 5);
        chmod(folder.path().c_str(), folderMode);
        chmod((folder / "save.db").c_str(), saveMode);
        // The administrator may write anywhere, so the test gives up that right for a moment.
        constexpr uid_t nobody = 65534;
        const bool administrator = geteuid() == 0;
        ASSERT_TRUE(!administrator || seteuid(nobody) == 0);
        const std::string message = refusal();
        ASSERT_TRUE(!administrator || seteuid(0) == 0);
        chmod(folder.path().c_str(), 0700);
        chmod((folder / "save.db").c_str(), 0644);

        EXPECT_THAT(message, AllOf(HasSubstr("cannot open the save"), HasSubstr("readonly")))
            << std::oct << saveMode;
        EXPECT_EQ(open().getInt("coins"), 5);
    }
}

/// Counts upwards in two keys, and reports each number that it has flushed.
[[noreturn]] void writeUntilKilled(KeyValueStore store, int reports) {
    for (int count = store.getInt("a") + 1;; ++count) {
        store.setInt("a", count);
        store.setString("b", std::to_string(count));
        if (!store.flush() || write(reports, &count, sizeof count) < 0)
            std::_Exit(1);
    }
}

TEST_F(Store, AProcessKilledWhileItWritesLosesNothingThatItFlushed) {
    std::minstd_rand random;
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        if (writer == 0)
            writeUntilKilled(open(), reports[1]);
        close(reports[1]);

        int flushed = 0;
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        const KeyValueStore store = open();
        ASSERT_GE(store.getInt("a"), flushed);
        ASSERT_EQ(store.getString("b"), std::to_string(store.getInt("a")));
    }
}

} // namespace
} // namespace engine
