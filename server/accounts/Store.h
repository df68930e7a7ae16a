#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "server/accounts/Database.h"
#include "server/accounts/Stored.h"

namespace server {

/// The owner of the records that belong to no player.
inline constexpr AccountId kWorld = 0;

/// Everything that lasts, as typed records by owner. A record type has a `kKey` of its own and a `SERVER_STORED`
/// line; `name` tells several records of one type apart. One that was never stored has its default value.
/// References are good until the current message or tick ends.
class Store {
public:
    explicit Store(const std::filesystem::path& file) : database_{file} {}

    template <class T>
    const T& read(AccountId owner, std::string_view name = {}) {
        return load<T>(addressOf<T>(owner, name));
    }

    template <class T>
    T& edit(AccountId owner, std::string_view name = {}) {
        const Address address = addressOf<T>(owner, name);
        T& value = load<T>(address);
        edited_.insert(address);
        return value;
    }

    /// Writes the edits since the last `save`, all or none.
    void save();
    /// Forgets them.
    void revert();

private:
    using Address = std::pair<AccountId, std::string>;

    struct Record {
        virtual ~Record() = default;
        virtual Json toJson() const = 0;
        std::string savedText;
    };

    template <class T>
    struct TypedRecord final : Record {
        Json toJson() const override { return value; }
        T value{};
    };

    template <class T>
    static Address addressOf(AccountId owner, std::string_view name) {
        std::string key{T::kKey};
        if (!name.empty()) key.append("/").append(name);
        return {owner, std::move(key)};
    }

    template <class T>
    T& load(const Address& address) {
        auto found = records_.find(address);
        if (found == records_.end()) {
            auto record = std::make_unique<TypedRecord<T>>();
            record->savedText = database_.get(address.first, address.second);
            if (!record->savedText.empty()) Json::parse(record->savedText).get_to(record->value);
            found = records_.emplace(address, std::move(record)).first;
        }
        return dynamic_cast<TypedRecord<T>&>(*found->second).value;
    }

    Database database_;
    std::map<Address, std::unique_ptr<Record>> records_;
    std::set<Address> edited_;
};

}  // namespace server
