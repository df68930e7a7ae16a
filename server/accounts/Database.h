#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One SQLite table of texts by owner and key. Every failure throws.
class Database {
public:
    struct Row {
        std::int64_t owner;
        std::string_view key;
        std::string_view text;
    };

    /// In memory when `file` is empty.
    explicit Database(const std::filesystem::path& file);

    /// Empty when there is no such row.
    std::string get(std::int64_t owner, std::string_view key);
    /// Writes all rows or none.
    void put(std::span<const Row> rows);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    Statement prepare(const char* sql);
    void execute(const char* sql);
    void check(int code) const;

    std::unique_ptr<sqlite3, Close> connection_;
    Statement select_;
    Statement replace_;
};

}  // namespace server
