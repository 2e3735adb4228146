#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The files that SQLite keeps beside a database, and the database itself, last.
constexpr std::string_view fileSuffixes[] = {"-wal", "-shm", "-journal", ""};

/// Keeps a second game out of a folder. The lock ends with the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          taken(flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0)
            close(descriptor);
    }

    /// False only when another process holds the folder.
    bool isTaken() const { return taken; }

private:
    int descriptor;
    bool taken;
};

/// Clearing up never fails: what could not be removed only stays.
void removeQuietly(const std::string& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

void removeDatabase(const std::string& path) {
    for (const std::string_view suffix : fileSuffixes)
        removeQuietly(path + std::string(suffix));
}

/// Makes a database under another name first, so that `path` is at all times whole.
void replaceDatabase(const std::string& path, const StoredValues& values) {
    const std::string draft = path + ".new";
    removeDatabase(draft);
    try {
        Database(draft, Database::Mode::Create).write(values);
        fs::rename(draft, path);
    } catch (const std::runtime_error&) {
        removeDatabase(draft); // A full disk would keep what is left of it.
        throw;
    }
}

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    return missing ? 0 : size;
}

bool isEmpty(const std::string& path) {
    return sizeOf(path) == 0;
}

/// Where a damaged database is copied before it takes its name, so that a copy cut short by a
/// killed process never passes for a whole one. The next recovery removes it.
std::string draftOfSetAside(const std::string& path) {
    return path + ".damaged-part";
}

/// Copies a database, with its log, to the first free name of its kind.
std::string setAside(const std::string& path) {
    std::string name;
    for (int number = 1; name.empty() || fs::exists(name); ++number)
        name = path + ".damaged" + std::to_string(number);
    const std::string draft = draftOfSetAside(path);
    removeDatabase(draft);
    try {
        for (const std::string_view suffix : fileSuffixes)
            if (const std::string file = path + std::string(suffix); fs::exists(file))
                fs::copy_file(file, draft + std::string(suffix));
        for (const std::string_view suffix : fileSuffixes)
            if (const std::string file = draft + std::string(suffix); fs::exists(file))
                fs::rename(file, name + std::string(suffix));
    } catch (const fs::filesystem_error&) {
        removeDatabase(draft);
        removeDatabase(name);
        throw;
    }
    return name;
}

/// The reason for a failure, in words for the player.
std::string reasonFor(const std::runtime_error& error) {
    const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&error);
    return fileError && meansAFullDisk(fileError->code().value()) ? fullDisk : error.what();
}

/// SQLite's log starts with a header of this size, and is empty to it until the header is whole.
constexpr std::uintmax_t logHeaderBytes = 32;
/// SQLite's index of its log grows by whole blocks of this size.
constexpr std::uintmax_t logIndexBlockBytes = 32768;

/// The files that SQLite keeps beside a database, with the size below which one holds nothing
/// and no program can be using it, such as a full disk leaves.
constexpr struct {
    std::string_view suffix;
    std::uintmax_t holdsNothingBelow;
} sideFiles[] = {{"-wal", logHeaderBytes}, {"-shm", logIndexBlockBytes}, {"-journal", 1}};

using SideFilesFound = std::array<bool, std::size(sideFiles)>;

SideFilesFound sideFilesOf(const std::string& path) {
    SideFilesFound found{};
    for (std::size_t file = 0; file < found.size(); ++file)
        found[file] = fs::exists(path + std::string(sideFiles[file].suffix));
    return found;
}

/// Removes what SQLite made beside a database that it could not open, which was not there before
/// it tried, and what such tries left before, which holds nothing.
void removeLeftovers(const std::string& path, const SideFilesFound& before) {
    for (std::size_t file = 0; file < before.size(); ++file)
        if (const std::string name = path + std::string(sideFiles[file].suffix);
            fs::exists(name) && (!before[file] || sizeOf(name) < sideFiles[file].holdsNothingBelow))
            removeQuietly(name);
}

} // namespace

struct KeyValueStore::State {
    explicit State(const std::string& folder)
        : folderLock(folder), savePath(fs::path(folder) / "save.db"),
          backupPath(fs::path(folder) / "save.bak") {}

    void open() {
        for (const std::string& path : {savePath, backupPath})
            removeDatabase(draftOfSetAside(path));
        if (!fs::exists(savePath))
            startOver({});
        try {
            load();
        } catch (const DatabaseError& error) {
            if (!error.damaged)
                throw;
            recover(error.what());
        }
    }

    void load() {
        database.emplace(savePath, Database::Mode::Existing);
        flushed = database->readAll();
        database->useWriteAheadLog();
    }

    /// The damaged file stays in place until its replacement is whole: a recovery that fails half
    /// way must not look like a fresh install to the next start.
    void recover(const char* damage) {
        database.reset();
        // An empty file holds nothing to keep.
        const std::string found = isEmpty(savePath) ? "is empty"
                                                    : "is damaged (" + std::string(damage) +
                                                          "): kept as " + setAside(savePath);
        const std::optional<StoredValues> backup = readBackup();
        startOver(backup.value_or(StoredValues{}));
        load();
        warn("%s %s; %s", savePath.c_str(), found.c_str(),
             backup ? "going on from the backup" : "no usable backup, starting afresh");
    }

    void startOver(const StoredValues& values) const {
        // A log left by another database would be played into the new one.
        for (const std::string_view suffix : fileSuffixes)
            if (!suffix.empty())
                fs::remove(savePath + std::string(suffix));
        replaceDatabase(savePath, values);
    }

    std::optional<StoredValues> readBackup() const {
        if (!fs::exists(backupPath))
            return std::nullopt;
        try {
            return Database(backupPath, Database::Mode::Read).readAll();
        } catch (const DatabaseError& error) {
            if (!error.damaged)
                throw;
            setAside(backupPath);
            return std::nullopt;
        }
    }

    template <class T>
    std::optional<T> get(std::string_view key) const {
        const std::lock_guard lock(mutex);
        for (const StoredValues* values : {&changed, &flushed})
            if (const auto found = values->find(key); found != values->end()) {
                const T* value = std::get_if<T>(&found->second);
                return value ? std::optional(*value) : std::nullopt;
            }
        return std::nullopt;
    }

    void set(std::string_view key, StoredValue value) {
        const std::lock_guard lock(mutex);
        changed.insert_or_assign(std::string(key), std::move(value));
    }

    FolderLock folderLock;
    /// Why nothing is saved, when the save could not be opened.
    std::string refusal;
    const std::string savePath;
    const std::string backupPath;

    mutable std::mutex mutex;
    std::optional<Database> database;
    StoredValues flushed;
    StoredValues changed;

    std::mutex backupMutex;
    RepeatedLines backupTrouble{LogLevel::Warning};

    std::function<void()> tellOfFailure;
    bool failing = false; ///< The last flush failed.
};

KeyValueStore::KeyValueStore(const std::string& folder) : state(std::make_unique<State>(folder)) {
    if (!state->folderLock.isTaken()) {
        state->refusal = "another copy of the game is using " + folder;
        return;
    }
    const SideFilesFound before = sideFilesOf(state->savePath);
    try {
        state->open();
    } catch (const std::runtime_error& error) {
        state->database.reset();
        removeLeftovers(state->savePath, before);
        state->refusal = "cannot open the save " + state->savePath + ": " + reasonFor(error);
    }
}

KeyValueStore::~KeyValueStore() {
    flush();
}

const std::string& KeyValueStore::whyNothingIsSaved() const {
    return state->refusal;
}

bool KeyValueStore::isInUse() const {
    return !state->folderLock.isTaken();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return state->get<int>(key).value_or(fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return state->get<std::string>(key).value_or(std::string(fallback));
}

void KeyValueStore::setInt(std::string_view key, int value) {
    state->set(key, value);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setInt(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    state->set(key, std::string(value));
}

bool KeyValueStore::flush() {
    std::unique_lock lock(state->mutex);
    if (!state->database)
        return false; // It has been said why.
    if (state->changed.empty())
        return !state->failing;

    try {
        state->database->write(state->changed);
    } catch (const DatabaseError& error) {
        // Every change tries again, so only the first failure of a run is news.
        if (std::exchange(state->failing, true))
            return false;
        warn("%s cannot be written (%s); the changes are kept for the next try",
             state->savePath.c_str(), error.what());
        const std::function<void()> tell = state->tellOfFailure;
        lock.unlock();
        if (tell)
            tell();
        return false;
    }
    for (auto& [key, value] : state->changed)
        state->flushed.insert_or_assign(key, std::move(value));
    state->changed.clear();
    if (std::exchange(state->failing, false))
        log("%s is written again", state->savePath.c_str());
    return true;
}

void KeyValueStore::whenWritesFail(std::function<void()> tell) {
    const std::lock_guard lock(state->mutex);
    state->tellOfFailure = std::move(tell);
}

bool KeyValueStore::backUp() {
    const std::lock_guard oneAtATime(state->backupMutex);
    std::unique_lock lock(state->mutex);
    if (!state->database)
        return false; // What it holds is not the save, which a backup would replace.
    const StoredValues snapshot = state->flushed;
    lock.unlock();

    try {
        replaceDatabase(state->backupPath, snapshot);
        state->backupTrouble.over({});
        return true;
    } catch (const std::runtime_error& error) {
        state->backupTrouble.write({}, "%s cannot be written (%s)", state->backupPath.c_str(),
                                   error.what());
        return false;
    }
}

} // namespace engine
