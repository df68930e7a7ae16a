#pragma once

#include <optional>
#include <string>

namespace native {

/// One table of texts per database file, kept across runs. Every call answers before it returns.
class KeyValueDatabase {
public:
    virtual ~KeyValueDatabase() = default;

    virtual void sqliteCreateTable(const std::string& dbName) = 0;
    virtual void sqliteSetValueForKey(const std::string& key, const std::string& text, const std::string& dbName) = 0;
    virtual std::optional<std::string> sqliteGetValueForKey(const std::string& key, const std::string& dbName) = 0;
};

}  // namespace native
