/*
 * Stores records as JSON text in the platform's key-value table named by dbName_, and treats
 * unreadable ones as absent.
 */
#include "src/Model/Database.h"

#include "native/Platform.h"
#include "native/storage/KeyValueDatabase.h"
#include "src/App.h"
#include "src/Utils/Log.h"

namespace valtoria {

Database::Database(std::string dbName) : dbName_(std::move(dbName)) {
    app().platform().database.sqliteCreateTable(dbName_);
}

void Database::set(const std::string& key, const Json& value) {
    app().platform().database.sqliteSetValueForKey(key, value.dump(), dbName_);
}

void Database::readStored(const std::string& key, const std::function<void(const Field&)>& reader) const {
    const auto text = app().platform().database.sqliteGetValueForKey(key, dbName_);
    if (!text) return;
    // Parsing without exceptions returns a discarded value for broken text, which is tested next.
    const Json value = Json::parse(*text, nullptr, false);
    if (value.is_discarded()) return log::i("undecodable record ", key);
    try {
        reader(Field(value));
    } catch (const Malformed& fault) {
        // The reader's fault ends here, so get returns an empty optional instead of throwing.
        log::i("malformed record ", key, fault.what());
    }
}

}  // namespace valtoria
