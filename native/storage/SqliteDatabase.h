#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/LogSink.h"
#include "native/storage/KeyValueDatabase.h"

namespace native {

class SqliteFile;
class Worker;

/// Reads each file once and answers from memory. The worker does the writing, so that no frame waits for the disk.
/// A damaged file is set aside, and a new one starts with the records that could still be read.
class SqliteDatabase final : public KeyValueDatabase {
public:
    SqliteDatabase(std::filesystem::path folder, Worker& worker, engine::LogSink& log);

    void sqliteCreateTable(const std::string& dbName) override;
    void sqliteSetValueForKey(const std::string& key, const std::string& text, const std::string& dbName) override;
    std::optional<std::string> sqliteGetValueForKey(const std::string& key, const std::string& dbName) override;

private:
    struct Table {
        std::map<std::string, std::string> records;
        /// Null when the file cannot be opened: the records then last for this run only.
        std::shared_ptr<SqliteFile> file;
    };

    Table& table(const std::string& dbName);
    void load(Table& table, const std::string& dbName);
    void save(const Table& table, const std::string& key);

    std::filesystem::path folder_;
    Worker& worker_;
    engine::LogSink& log_;
    std::map<std::string, Table> tables_;
};

}  // namespace native
