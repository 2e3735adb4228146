/*
 * Puts the store through damage, full disks, missing rights and sudden death, and checks what a
 * later start reads, what is logged and which files remain. Tests open stores on one temporary
 * folder, often one after another, since a store holds the folder until it is destroyed and
 * flushes as it closes. Damage is written straight into the files between two stores. Where a
 * writer has to die without closing, it runs in a forked child, which ends by a signal or by _Exit
 * so that the fixture's destructors do not run there.
 */
#include "engine/store/KeyValueStore.h"

#include "tests/support/engine/FullDisk.h"
#include "tests/support/engine/LogCapture.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

namespace engine {
namespace {

using namespace testing;
using support::FullDisk;
namespace fs = std::filesystem;

class Store : public Test {
protected:
    // A warning that a test does not take makes it fail, so tests that expect warnings must take
    // them, and the others prove that nothing was logged.
    void TearDown() override { EXPECT_THAT(log.takeWarnings(), IsEmpty()); }

    // Used as a temporary, the store closes at the end of the statement, so the next open finds
    // the folder free.
    KeyValueStore open() { return KeyValueStore(folder.path()); }

    /// Why a store opened now would save nothing; such a store writes nothing at all.
    std::string refusal() {
        KeyValueStore store = open();
        if (store.whyNothingIsSaved().empty())
            return "none";
        // Tries to write through both ways, so that a caller can compare the folder before and
        // after. The value 99 would show up in the save if it got through.
        store.setInt("coins", 99);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.backUp());
        return store.whyNothingIsSaved();
    }

    /// Every file of the folder, with its size.
    std::map<std::string, std::uintmax_t> files() const {
        std::map<std::string, std::uintmax_t> found;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path()))
            found[file.path().filename()] = file.is_regular_file() ? file.file_size() : 0;
        return found;
    }

    support::TemporaryFolder folder;
    support::LogCapture log;
};

TEST_F(Store, KeepsEachTypeAndGivesTheFallbackForAnother) {
    {
        KeyValueStore store = open();
        store.setInt("coins", -7);
        store.setBool("music", true);
        // The key would break SQL that was pasted together, and the value would lose its zeros if
        // it were taken for a number.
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
    {
        KeyValueStore first = open();
        first.setInt("coins", 5);
        ASSERT_TRUE(first.backUp());
        // Taken while the first store is open and after its backup, so that the second store's
        // attempt to back up would show as well.
        const auto before = files();
        EXPECT_THAT(refusal(), HasSubstr("another copy of the game"));
        EXPECT_TRUE(open().isInUse());
        EXPECT_EQ(files(), before);
    }
    // Still 5 and not the 99 of the refused store; the folder is free again once the first store
    // has closed.
    EXPECT_EQ(open().getInt("coins"), 5);
    EXPECT_FALSE(open().isInUse());
}

/// Runs SQL on the save as another program would.
void change(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(Store, ASaveThatRefusesWritesIsSetAsideLikeADamagedOne) {
    // The first save fails loudly. In the second, RAISE(IGNORE) lets an update succeed without
    // changing a row, so a look at the error code would not notice. The third has a view in place
    // of the table, and SQLite does not write to views.
    const char* refusals[] = {
        // Two triggers in one statement list.
        ("CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
         "CREATE TRIGGER never BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"),
        "CREATE TRIGGER quietly BEFORE UPDATE ON prefs BEGIN SELECT RAISE(IGNORE); END",
        "ALTER TABLE prefs RENAME TO old; CREATE VIEW prefs AS SELECT * FROM old",
    };
    int number = 0;
    for (const char* refusal : refusals) {
        {
            KeyValueStore store = open();
            store.setInt("coins", 50);
            ASSERT_TRUE(store.flush());
            ASSERT_TRUE(store.backUp());
        }
        change(folder / "save.db", refusal);
        {
            KeyValueStore store = open();
            // Read from the backup, which was made before the save was changed.
            EXPECT_EQ(store.getInt("coins"), 50);
            store.setInt("coins", 51);
            EXPECT_TRUE(store.flush()) << refusal;
        }
        // Files set aside are numbered on and do not replace one another, so the third round
        // expects save.db.damaged3.
        EXPECT_THAT(log.takeWarnings(),
                    ElementsAre(AllOf(HasSubstr("save.db is damaged"),
                                      HasSubstr("kept as " + (folder / "save.db.damaged") +
                                                std::to_string(++number)))));
        EXPECT_EQ(open().getInt("coins"), 51) << "the next start is a good one";
    }
}

TEST_F(Store, ACopyThatAKillCutShortDoesNotOutliveTheRecovery) {
    {
        KeyValueStore store = open();
        store.setString("big", std::string(1 << 20, 'x'));
        ASSERT_TRUE(store.flush());
    }
    // The text alone takes 1 MiB, so a cut at 900,000 bytes surely loses part of it.
    const std::string damaged = folder.read("save.db").substr(0, 900'000);
    folder.write("save.db", damaged);
    if (fork() == 0) {
        // Killed by the system when the copy has grown to 64 KiB.
        const rlimit noCore{0, 0};
        const rlimit room{1 << 16, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &noCore);
        // An ignored SIGXFSZ would let the write fail with an error instead of killing the child.
        // The default action is what cuts the copy short.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &room);
        const KeyValueStore store = open();
        std::_Exit(0);
    }
    int status = 0;
    wait(&status);
    // Makes sure that the child died in the middle of the copy and did not reach _Exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    // The damaged save must still be there for this second attempt, which sets it aside whole
    // under the first number and clears away the partial copy. No backup was ever made, hence the
    // warning.
    open();
    EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("no usable backup")));
    EXPECT_EQ(folder.read("save.db.damaged1"), damaged);
    EXPECT_THAT(files(),
                AllOf(Not(Contains(Key("save.db.damaged2"))), Each(Key(Not(HasSubstr("part"))))));
}

TEST_F(Store, SetsADamagedSaveAsideAndGoesOnFromTheBackup) {
    {
        KeyValueStore store = open();
        store.setInt("coins", 50);
        store.flush();
        // Not flushed before the backup, so the backup holds 50 while the save closes with 60.
        // Reading 50 later proves that the value came from the backup.
        store.setInt("coins", 60);
        ASSERT_TRUE(store.backUp());
    }
    const std::string whole = folder.read("save.db");
    const std::size_t page = 4096;
    // Text in place of a database, a save cut off inside its second page, and one of full length
    // whose last page is overwritten. The last still begins like a good file, so its size and
    // header give nothing away.
    const std::string damages[] = {
        "no database at all, but long enough to be taken for one", whole.substr(0, page + 100),
        whole.substr(0, whole.size() - page) + std::string(page, '\xff')};
    int number = 0;
    for (const std::string& damaged : damages) {
        folder.write("save.db", damaged);
        // Each round damages the save again, so recovering from the backup must not use it up.
        EXPECT_EQ(open().getInt("coins"), 50);
        const std::string keptAs = "save.db.damaged" + std::to_string(++number);
        EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr(keptAs)));
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its bytes.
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
    // SQLite takes a file of no bytes for a new, empty database and reports no error, so the store
    // has to notice this case itself.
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
    // A new backup must not overwrite the damaged one, which is expected under its own name below.
    store.backUp();
    EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("starting afresh")));
    EXPECT_EQ(folder.read("save.db.damaged1"), "the save, beyond repair");
    EXPECT_EQ(folder.read("save.bak.damaged1"), "the backup, no better");
}

TEST_F(Store, OnAFullDiskAWriteIsLoggedOnceKeptAndTriedAgain) {
    {
        KeyValueStore store = open();
        int failures = 0;
        // Called when writing the save starts to fail: two failed flushes and five failed backups
        // in a row count as one.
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
        // The unsaved value stays readable in memory, and the flush after the disk has room again
        // writes it.
        EXPECT_EQ(store.getInt("coins"), 3);
        EXPECT_TRUE(folder.read("save.bak") == backup);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(log.takeDebugLines(), Contains(HasSubstr("save.db is written again")));
        // The backup that succeeds reports how often it had failed, where repeated warnings would
        // have filled the log.
        EXPECT_TRUE(store.backUp());
        EXPECT_THAT(log.takeWarnings(), ElementsAre(AllOf(HasSubstr("save.bak cannot be written"),
                                                          HasSubstr("(5 times in all)"))));

        // A second time the disk fills is news again.
        const FullDisk full;
        // The full disk was declared after the store, so it is destroyed first and the store's
        // closing flush finds room. That is how 4 reaches the save.
        store.setInt("coins", 4);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(failures, 2);
        EXPECT_FALSE(store.flush()) << "nothing new, but still not saved";
        log.takeWarnings();
    }
    EXPECT_EQ(open().getInt("coins"), 4) << "the store flushes as it closes";
}

TEST_F(Store, OnAFullDiskAtStartItSaysSoAndLeavesNothingBehind) {
    const auto killedWhileWriting = [this] {
        if (fork() == 0) {
            // A store that is not closed leaves SQLite's log beside the save, a state that the
            // next start has to cope with.
            auto* store = new KeyValueStore(folder.path()); // Never closed.
            store->setInt("coins", 7);
            store->flush();
            std::_Exit(0);
        }
        // Waits for the child to be gone, so that its hold on the folder has ended and the files
        // no longer change.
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
        // With room for nothing, or for the first bytes of a file.
        for (const rlim_t room : {0, 3}) {
            // Each start begins in an empty folder, so that files from the previous one cannot
            // hide what this one leaves.
            fs::remove_all(folder.path());
            fs::create_directory(folder.path());
            prepare();
            const auto before = files();
            {
                const FullDisk full(room);
                EXPECT_THAT(refusal(),
                            AllOf(HasSubstr("cannot open the save"), HasSubstr("the disk is full")))
                    << name;
            }
            // SQLite makes the index of its log anew at every first open.
            const auto withoutIndex = [](auto found) {
                found.erase("save.db-shm");
                return found;
            };
            const auto after = files();
            EXPECT_EQ(withoutIndex(after), withoutIndex(before))
                << name << " with room for " << room << " bytes";
            // The index may be made anew where there was one, but must not appear where there was
            // none.
            EXPECT_TRUE(!after.contains("save.db-shm") || before.contains("save.db-shm")) << name;
            log.takeWarnings();
        }
    }
}

/// A small file system of its own, which only the administrator can mount.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& where) : place(where) {
        mounted =
            geteuid() == 0 && mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
    }
    // A copy would unmount the same place a second time.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    // Linux refuses to unmount a file system with open files, so the stores on it must be closed
    // by now.
    ~SmallFileSystem() {
        if (mounted)
            umount(place.c_str());
    }

    bool isMounted() const { return mounted; }
    void fill() const {
        const int file = ::open((place + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(512, 'x');
        // Ends at the first write that stores nothing, so no more than a part of a block can be
        // left free.
        while (::write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }
    void makeReadOnly() const {
        EXPECT_EQ(mount(nullptr, place.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    }

private:
    std::string place;
    bool mounted = false;
};

TEST_F(Store, OnAFileSystemThatIsFullOrReadOnlyItSaysSoAndLeavesItAsItWas) {
    const struct {
        const char* name;
        void (SmallFileSystem::*make)() const;
        bool killedWriter;
    } cases[] = {{"full", &SmallFileSystem::fill, false},
                 {"read-only", &SmallFileSystem::makeReadOnly, true}};
    for (const auto& [name, make, killedWriter] : cases) {
        const SmallFileSystem system(folder.path());
        if (!system.isMounted())
            GTEST_SKIP() << "only the administrator can mount a file system";
        if (fork() == 0) {
            auto* store = new KeyValueStore(folder.path());
            store->setInt("coins", 7);
            store->flush();
            if (!killedWriter)
                delete store;
            std::_Exit(0);
        }
        wait(nullptr);
        // Confirms the starting state: SQLite removes its log when the last connection closes, and
        // a writer that just exits leaves it behind.
        ASSERT_EQ(fs::exists(folder / "save.db-wal"), killedWriter) << name;
        (system.*make)();
        const auto before = files();
        EXPECT_THAT(refusal(), HasSubstr("cannot open the save")) << name;
        EXPECT_EQ(files(), before) << name;
        log.takeWarnings();
    }
}

TEST_F(Store, AReadOnlyFolderOrSaveIsRefusedAndLeftAsItWas) {
    // First the folder allows no new files although the save is writable, then the other way
    // round. Both modes let other users enter and read, which the switched user needs.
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
        // Kept and judged later, so that the rights and modes are restored before anything is
        // compared.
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
    // Goes on from the stored number, so the rounds count on in one save. A number is reported
    // only after its flush, so whatever the reader receives must be on disk.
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
        // While the parent held a writing end itself, the reading loop below would wait for ever
        // instead of seeing the end of the pipe.
        close(reports[1]);

        int flushed = 0;
        // Waits for the first flush, so the kill falls into the writing and not into the start.
        // The default seed gives the same row of pauses, 0 to 2999 microseconds, in every run.
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Empties the pipe, which outlives the writer; flushed ends as the last number reported.
        while (read(reports[0], &flushed, sizeof flushed) > 0) {
        }
        close(reports[0]);

        const KeyValueStore store = open();
        // The store may be ahead: killed after flushing 42 but before reporting it, the writer
        // leaves 42 in the save and 41 in the pipe. The two keys must agree even then, as one
        // flush writes both or neither.
        ASSERT_GE(store.getInt("a"), flushed);
        ASSERT_EQ(store.getString("b"), std::to_string(store.getInt("a")));
    }
}

} // namespace
} // namespace engine
