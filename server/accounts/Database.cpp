/*
 * Stores texts in a single SQLite table through two statements that are prepared once and reused.
 * Each use binds, steps and resets, and `check` turns error codes into exceptions.
 */
#include "server/accounts/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

// `SQLITE_STATIC` makes SQLite keep the pointer without copying, so the text must live until the
// statement has been stepped.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite won't close a connection with open statements. The statements are declared after it
    // in the class and so are finalized first.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed, and lets `check` read its error text.
    connection_.reset(connection);
    check(code);
    // Records are cached, so a second server on the same file must fail rather than overwrite them.
    execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS records (owner INTEGER, key TEXT, value TEXT NOT NULL, PRIMARY KEY (owner, key))");
    // Preparing needs the table to exist, so this follows its creation.
    select_ = prepare("SELECT value FROM records WHERE owner = ? AND key = ?");
    replace_ = prepare("INSERT INTO records VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3");
}

std::string Database::get(std::int64_t owner, std::string_view key) {
    sqlite3_bind_int64(select_.get(), 1, owner);
    bindText(select_.get(), 2, key);
    std::string text;
    if (sqlite3_step(select_.get()) == SQLITE_ROW) {
        // Copied before the reset, which ends the life of SQLite's own text.
        text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
    }
    // The reset reports the error of a failed step, so the step needs no check of its own.
    check(sqlite3_reset(select_.get()));
    return text;
}

void Database::put(std::span<const Row> rows) {
    execute("BEGIN");
    try {
        for (const Row& row : rows) {
            sqlite3_bind_int64(replace_.get(), 1, row.owner);
            bindText(replace_.get(), 2, row.key);
            bindText(replace_.get(), 3, row.text);
            sqlite3_step(replace_.get());
            check(sqlite3_reset(replace_.get()));
        }
        execute("COMMIT");
    } catch (...) {
        // Not checked, so that a failing rollback can't replace the error that is being rethrown.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement{statement};
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::check(int code) const {
    if (code != SQLITE_OK) throw std::runtime_error{std::string{"database: "} + sqlite3_errmsg(connection_.get())};
}

}  // namespace server
