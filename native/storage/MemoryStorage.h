/*
 * Answers the storage interfaces from maps. Preferences and secrets call onChange after their map
 * has changed, and a subclass overrides that hook to save the whole map. The maps are protected so
 * that a subclass can fill them while loading without setting off a save.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "native/storage/KeyValueDatabase.h"
#include "native/storage/Preferences.h"
#include "native/storage/ProtectedStorage.h"

// The three stores, held in memory only. The lasting ones answer from these too, and save behind the frame loop.

namespace native {

template <class Value>
std::optional<Value> lookUp(const std::map<std::string, Value>& values, const std::string& key) {
    // The value is copied out, so the caller's result does not follow later changes.
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

class MemoryPreferences : public Preferences {
public:
    void remove(const std::string& key) final {
        // Removing an absent key changes nothing and therefore causes no save.
        if (values_.erase(key) > 0) onChange();
    }

protected:
    virtual void onChange() {}

    std::map<std::string, Value> values_;

private:
    std::optional<Value> find(const std::string& key) const final { return lookUp(values_, key); }
    void store(const std::string& key, Value value) final {
        // Compares the type as well as the content: true and the integer 1 differ, so replacing
        // one with the other is still saved.
        if (find(key) == value) return;
        values_[key] = std::move(value);
        onChange();
    }
};

class MemorySecrets : public ProtectedStorage {
public:
    std::optional<std::string> get(const std::string& key) const final { return lookUp(secrets_, key); }
    // Calls the hook even when the secret is the same as before, unlike the preferences.
    void set(const std::string& key, const std::string& secret) final {
        secrets_[key] = secret;
        onChange();
    }
    void remove(const std::string& key) final {
        if (secrets_.erase(key) > 0) onChange();
    }

protected:
    virtual void onChange() {}

    std::map<std::string, std::string> secrets_;
};

class MemoryDatabase final : public KeyValueDatabase {
public:
    void sqliteCreateTable(const std::string& dbName) override { tables_.try_emplace(dbName); }
    void sqliteSetValueForKey(const std::string& key, const std::string& text, const std::string& dbName) override {
        tables_[dbName][key] = text;
    }
    std::optional<std::string> sqliteGetValueForKey(const std::string& key, const std::string& dbName) override {
        // The lookup adds an empty table for an unknown name, so reading needs no earlier create
        // call.
        return lookUp(tables_[dbName], key);
    }

private:
    std::map<std::string, std::map<std::string, std::string>> tables_;
};

}  // namespace native
