/*
 * Keeps one text in the desktop's default keyring, with a short-lived Visit for each load or save.
 * The Visit connects while it is constructed, and its read and write may be called only after
 * isOpen has said yes. A second thread cancels the blocking calls when time runs out, so the
 * caller is not held up for long. Failures end as an empty result or false.
 */
#include "native/storage/Keyring.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <libsecret/secret.h>

#include "engine/core/Owned.h"

namespace native {
namespace {

// Covers a whole visit, connecting included, and not each call by itself.
constexpr std::chrono::seconds kPatience{2};
constexpr const char* kAttribute = "valtoria-account";
constexpr const char* kLabel = "Valtoria login";

template <class T>
using Object = engine::Owned<T, g_object_unref>;
using Value = engine::Owned<SecretValue, secret_value_unref>;

// Owned calls its deleter with the pointer alone, while g_list_free_full wants a second argument.
void freeObjects(GList* list) {
    g_list_free_full(list, g_object_unref);
}

/// Asking for a session bus where there is none would start one.
bool hasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtimeFolder && std::filesystem::exists(std::filesystem::path{runtimeFolder} / "bus", ignored);
}

/// One exchange with the default keyring, which is cancelled when it takes too long.
class Visit {
public:
    explicit Visit(const std::string& account) {
        // The table frees its keys and values with g_free, so it needs copies made by GLib.
        g_hash_table_insert(attributes_.get(), g_strdup(kAttribute), g_strdup(account.c_str()));
        // Each early return leaves the collection null, which isOpen reports as closed.
        if (!hasSessionBus()) return;
        service_.reset(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancel_.get(), nullptr));
        if (!service_) return;
        collection_.reset(secret_collection_for_alias_sync(service_.get(), SECRET_COLLECTION_DEFAULT,
                                                           SECRET_COLLECTION_NONE, cancel_.get(), nullptr));
    }

    /// Using a locked keyring would ask the player for its password.
    bool isOpen() const { return collection_ && !secret_collection_get_locked(collection_.get()); }

    std::optional<std::string> read() const {
        const engine::Owned<GList, freeObjects> items{secret_service_search_sync(
            service_.get(), nullptr, attributes_.get(), SECRET_SEARCH_LOAD_SECRETS, cancel_.get(), nullptr)};
        // GLib writes an empty list as null, so a missing entry and a failed search look the same
        // here.
        if (!items) return std::nullopt;
        const Value value{secret_item_get_secret(SECRET_ITEM(items->data))};
        const char* text = value ? secret_value_get_text(value.get()) : nullptr;
        return text ? std::optional<std::string>{text} : std::nullopt;
    }

    bool write(const std::string& text) const {
        const Value value{secret_value_new(text.c_str(), std::ssize(text), "text/plain")};
        // REPLACE overwrites the entry with the same attributes, so an account keeps one entry
        // however often it saves.
        const Object<SecretItem> item{secret_item_create_sync(collection_.get(), nullptr, attributes_.get(), kLabel,
                                                              value.get(), SECRET_ITEM_CREATE_REPLACE, cancel_.get(),
                                                              nullptr)};
        return item != nullptr;
    }

private:
    void cancelWhenLate(const std::stop_token& finished) const {
        std::mutex mutex;
        std::unique_lock lock{mutex};
        // Sleeps until the time is up or a stop is requested. The predicate stays false so that a
        // chance wakeup does not end the wait, and the stop token spares a quick visit from
        // waiting out the full two seconds when the thread is joined.
        std::condition_variable_any{}.wait_for(lock, finished, kPatience, [] { return false; });
        if (!finished.stop_requested()) g_cancellable_cancel(cancel_.get());
    }

    Object<GCancellable> cancel_{g_cancellable_new()};
    engine::Owned<GHashTable, g_hash_table_unref> attributes_{
        g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)};
    Object<SecretService> service_;
    Object<SecretCollection> collection_;
    // Has to stay the last member: it starts once the cancellable exists but before the
    // constructor's body makes its first call, and it is stopped and joined before the other
    // members are destroyed.
    std::jthread watchdog_{[this](const std::stop_token& finished) { cancelWhenLate(finished); }};
};

}  // namespace

std::optional<std::string> SessionKeyring::load() {
    const Visit visit{account_};
    return visit.isOpen() ? visit.read() : std::nullopt;
}

bool SessionKeyring::save(const std::string& text) {
    const Visit visit{account_};
    return visit.isOpen() && visit.write(text);
}

}  // namespace native
