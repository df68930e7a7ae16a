#pragma once

#include <functional>
#include <optional>
#include <string>

#include "src/Common/Field.h"

namespace valtoria {

/// Small records by key, kept across runs as JSON text.
class Database {
public:
    explicit Database(std::string dbName);

    void set(const std::string& key, const Json& value);

    /// Nothing when no record is stored, or what is stored is not a Record.
    template <class Record>
    std::optional<Record> get(const std::string& key) const {
        std::optional<Record> record;
        readStored(key, [&](const Field& field) { record = field.as<Record>(); });
        return record;
    }

private:
    void readStored(const std::string& key, const std::function<void(const Field&)>& reader) const;

    std::string dbName_;
};

}  // namespace valtoria
