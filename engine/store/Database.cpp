#include "engine/store/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

/// Long enough to outlast another program that only looks at the file.
constexpr int busyTimeoutMilliseconds = 200;

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

} // namespace

bool meansAFullDisk(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, Mode mode) {
    sqlite3* opened = nullptr;
    const int flags = mode == Mode::Read     ? SQLITE_OPEN_READONLY
                      : mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                             : SQLITE_OPEN_READWRITE;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    check(result);
    // SQLite would quietly open a file that it may not write for reading alone.
    if (mode != Mode::Read && sqlite3_db_readonly(opened, "main") == 1)
        throw DatabaseError(sqlite3_errstr(SQLITE_READONLY), false);
    sqlite3_busy_timeout(opened, busyTimeoutMilliseconds);
    // Closing must leave the file as it is, for as long as it may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (mode == Mode::Create)
        execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    if (mode != Mode::Read)
        upsert =
            prepare("INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
}

StoredValues Database::readAll() {
    // Reading the rows alone would miss a broken index, which every write depends on.
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    check(sqlite3_step(verdict.get()));
    if (const std::string finding = textOf(verdict.get(), 0); finding != "ok")
        throw DatabaseError(finding, true);
    // Nothing that the game makes acts on a write of its own accord, so such a thing can only
    // stand in the way of every write.
    const Statement strangers = prepare("SELECT name FROM sqlite_schema WHERE type = 'trigger' OR "
                                        "(name = 'prefs' AND type <> 'table') LIMIT 1");
    const int found = sqlite3_step(strangers.get());
    check(found);
    if (found == SQLITE_ROW)
        throw DatabaseError(
            "it holds " + textOf(strangers.get(), 0) + ", which the game never makes", true);

    StoredValues values;
    const Statement rows = prepare("SELECT key, value FROM prefs");
    int result = 0;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_type(rows.get(), 1);
        const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
        if (type == SQLITE_TEXT)
            values[textOf(rows.get(), 0)] = textOf(rows.get(), 1);
        else if (type == SQLITE_INTEGER && std::in_range<int>(number))
            values[textOf(rows.get(), 0)] = static_cast<int>(number);
    }
    check(result);
    return values;
}

void Database::useWriteAheadLog() {
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::write(const StoredValues& values) {
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : values)
            writeRow(key, value);
        execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::writeRow(const std::string& key, const StoredValue& value) {
    const auto bindText = [&](int parameter, const std::string& text) {
        return sqlite3_bind_text64(upsert.get(), parameter, text.data(), text.size(), nullptr,
                                   SQLITE_UTF8);
    };
    const int* number = std::get_if<int>(&value);
    check(bindText(1, key));
    check(number ? sqlite3_bind_int(upsert.get(), 2, *number)
                 : bindText(2, std::get<std::string>(value)));
    sqlite3_step(upsert.get());
    check(sqlite3_reset(upsert.get())); // Gives the step's result.
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::check(int result) const {
    // SQLite does not keep the system's error of every failed write, but nothing after it has
    // failed since.
    const int systemError = errno;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // SQLite calls some failures to write a full disk, and others an I/O error.
    const int kind = result & 0xff; // Without the detail of an extended code.
    if (kind == SQLITE_FULL ||
        (kind == SQLITE_IOERR &&
         (meansAFullDisk(sqlite3_system_errno(connection.get())) || meansAFullDisk(systemError))))
        throw DatabaseError(fullDisk, false);
    // Our statements are fixed, so a plain error means that the table is not as we made it.
    const bool damaged = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection.get()), damaged);
}

} // namespace engine
