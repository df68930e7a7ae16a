/*
 * Serves tables of texts from maps, each filled from its SQLite file when its name is first used.
 * A set changes the map at once and queues the same record for the worker. Queued jobs share
 * ownership of the open file, so its connection closes only after the last of them is done. Damage
 * has its own exception type, because it alone leads to a fresh file; other failures leave the
 * table in memory.
 */
#include "native/storage/SqliteDatabase.h"

#include <ranges>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Owned.h"
#include "native/async/Worker.h"
#include "native/download/SafePath.h"
#include "native/storage/Files.h"
#include "native/storage/MemoryStorage.h"

namespace native {
namespace {

struct DamagedDatabase : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace

/// One open database file. Its operations throw on failure.
class SqliteFile {
public:
    explicit SqliteFile(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands back a connection even when opening fails, so it is owned before
        // the check can throw.
        connection_.reset(opened);
        check(status);
        // An empty table is not worth waiting for the disk; the records are.
        constexpr auto kSetUp =
            "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL;";
        check(sqlite3_exec(connection_.get(), kSetUp, nullptr, nullptr, nullptr));
    }

    void readInto(std::map<std::string, std::string>& records) {
        // Rows enter the map one by one, so those read before a failure stay there to be rescued.
        const auto rows = prepare("SELECT key, value FROM records");
        while (step(rows)) records[column(rows, 0)] = column(rows, 1);

        // Runs after the rows are read, so that a bad verdict still leaves the records in the map.
        // A sound file gives the single row "ok".
        const auto verdict = prepare("PRAGMA quick_check(1)");
        if (!step(verdict) || column(verdict, 0) != "ok") throw DamagedDatabase("its pages do not add up");
    }

    void write(const std::string& key, const std::string& value) {
        const auto statement = prepare("INSERT OR REPLACE INTO records (key, value) VALUES (?, ?)");
        bind(statement, 1, key);
        bind(statement, 2, value);
        step(statement);
    }

private:
    using Statement = engine::Owned<sqlite3_stmt, sqlite3_finalize>;

    static void check(int status) {
        // A row and the end of the rows are normal results of a step, not failures.
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
        // Our statements are fixed, so an error in one of them means that the table is not ours.
        const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        if (damaged) throw DamagedDatabase(sqlite3_errstr(status));
        throw std::runtime_error(sqlite3_errstr(status));
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement{statement};
    }

    static void bind(const Statement& statement, int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the text has to live until the statement has run.
        // Parameters count from 1, while result columns count from 0.
        check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static bool step(const Statement& statement) {
        const int status = sqlite3_step(statement.get());
        check(status);
        return status == SQLITE_ROW;
    }

    static std::string column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        // The bytes belong to the statement and last only until its next step, so they are copied.
        // An empty value comes back as null, and taking the length from SQLite keeps texts with a
        // zero byte whole.
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : "";
    }

    // sqlite3_close refuses while a statement is open. Each Statement is local to a method, so
    // none is left by then.
    engine::Owned<sqlite3, sqlite3_close> connection_;
};

SqliteDatabase::SqliteDatabase(std::filesystem::path folder, Worker& worker, engine::LogSink& log)
    : folder_(std::move(folder)), worker_(worker), log_(log) {}

void SqliteDatabase::sqliteCreateTable(const std::string& dbName) {
    table(dbName);
}

void SqliteDatabase::sqliteSetValueForKey(const std::string& key, const std::string& text, const std::string& dbName) {
    Table& target = table(dbName);
    // The map comes first, since save takes the value from there.
    target.records[key] = text;
    save(target, key);
}

std::optional<std::string> SqliteDatabase::sqliteGetValueForKey(const std::string& key, const std::string& dbName) {
    return lookUp(table(dbName).records, key);
}

SqliteDatabase::Table& SqliteDatabase::table(const std::string& dbName) {
    // The entry stays even when loading fails, so a bad file is tried and logged once per run, and
    // later calls use the map alone.
    const auto [entry, isNew] = tables_.try_emplace(dbName);
    try {
        if (isNew) load(entry->second, dbName);
    } catch (const std::runtime_error& failure) {
        log_.write(fmt::format("database {} cannot be opened: {}", dbName, failure.what()));
    }
    return entry->second;
}

void SqliteDatabase::load(Table& table, const std::string& dbName) {
    // Checked before the name becomes part of a path.
    if (!staysInside(dbName)) throw std::runtime_error("its name leaves the data folder");
    const auto path = folder_ / dbName;
    try {
        auto file = std::make_shared<SqliteFile>(path);
        file->readInto(table.records);
        // Set only after a full read. On damage the local pointer is gone before the handler runs,
        // so the connection is closed by the time the files are moved.
        table.file = std::move(file);
    } catch (const DamagedDatabase& damage) {
        log_.write(fmt::format("database {} is damaged ({}); starting it afresh", dbName, damage.what()));
        // The log and its index belong to the old file, and SQLite must not pair them with the new
        // one.
        for (const char* suffix : {"", "-wal", "-shm"}) setAside(withSuffix(path, suffix));
        // If this fails too, the exception goes on to the caller, and the rescued records last in
        // memory only.
        table.file = std::make_shared<SqliteFile>(path);
        for (const auto& key : std::views::keys(table.records)) save(table, key);
    }
}

void SqliteDatabase::save(const Table& table, const std::string& key) {
    if (!table.file) return;
    // The job has its own key and value, so the worker does not read the map while the game
    // changes it.
    worker_.run([file = table.file, key, value = table.records.at(key)] { file->write(key, value); },
                logFailure(log_, "database record not saved"));
}

}  // namespace native
