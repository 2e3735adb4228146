#pragma once

#include "engine/core/StringMap.h"

#include <memory>
#include <stdexcept>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValue = std::variant<int, std::string>;
using StoredValues = StringMap<StoredValue>;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool fileIsDamaged)
        : runtime_error(reason), damaged(fileIsDamaged) {}

    /// The fault lies in the file's content, not in the disk or the access rights.
    bool damaged;
};

/// The reason given for every failure that comes from a full disk.
inline constexpr const char* fullDisk = "the disk is full";
/// Whether an `errno` says that a file may not grow.
bool meansAFullDisk(int systemError);

/// One SQLite file with the table of saved values. Every operation throws `DatabaseError`.
class Database {
public:
    enum class Mode {
        Existing, ///< Nothing is written to a file that does not hold the table.
        Create,
        Read, ///< Only `readAll`.
    };

    /// Refuses a file that it may not write, unless it is only to be read.
    Database(const std::string& path, Mode mode);

    StoredValues readAll();
    /// Trades the wait for the disk at every write for a log that survives a killed process.
    void useWriteAheadLog();
    /// All or nothing.
    void write(const StoredValues& values);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    Statement prepare(const char* sql);
    void execute(const char* sql);
    void writeRow(const std::string& key, const StoredValue& value);
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> connection;
    Statement upsert;
};

} // namespace engine
