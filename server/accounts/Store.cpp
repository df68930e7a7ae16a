/*
 * Writes or drops the records marked as edited, comparing JSON texts so that an edit without
 * effect costs no write.
 */
#include "server/accounts/Store.h"

namespace server {

void Store::save() {
    std::vector<Database::Row> changed;
    for (const Address& address : edited_) {
        Record& record = *records_.at(address);
        std::string text = record.toJson().dump();
        if (text == record.savedText) continue;
        record.savedText = std::move(text);
        changed.push_back({address.first, address.second, record.savedText});
    }
    if (!changed.empty()) database_.put(changed);
    edited_.clear();
}

void Store::revert() {
    // The next access loads the record afresh; references to the old one dangle.
    for (const Address& address : edited_) records_.erase(address);
    edited_.clear();
}

}  // namespace server
