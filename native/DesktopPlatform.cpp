/*
 * Builds the platform from real storage, network and threads, and hands the parts to
 * `PlatformCore` by reference. Slow jobs run on two worker threads, and their outcomes come back
 * through one mailbox, which is emptied in `poll` along with the socket and the address opener.
 * The order of the members in `Assembly` matters: each is built after those it refers to and
 * destroyed before them.
 */
#include "native/DesktopPlatform.h"

#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/PlatformCore.h"
#include "native/async/Worker.h"
#include "native/device/AddressOpener.h"
#include "native/download/CurlFetcher.h"
#include "native/net/ReconnectingSocket.h"
#include "native/storage/FilePreferences.h"
#include "native/storage/Files.h"
#include "native/storage/Keyring.h"
#include "native/storage/KeyringSecrets.h"
#include "native/storage/SqliteDatabase.h"

namespace native {
namespace {

using nlohmann::json;

constexpr std::size_t kKeyringAccountDigits = 16;

json describe(const Notification& notification) {
    return {{"title", notification.title}, {"text", notification.text}, {"delay", notification.delay.count()}};
}

json describe(const Notifications& notifications) {
    // The list starts as an empty array, so that "scheduled" is there even with nothing to
    // schedule, while "boot" is left out when there is none.
    json record = {{"scheduled", json::array()}};
    for (const Notification& one : notifications.scheduled) record["scheduled"].push_back(describe(one));
    if (notifications.boot) record["boot"] = describe(*notifications.boot);
    return record;
}

}  // namespace

class DesktopPlatform::Assembly {
public:
    // The folder is made absolute at once, so that a later change of the working directory does
    // not move the files.
    Assembly(const PlatformSettings& settings, engine::LogSink& log)
        : log_(log),
          folder_(std::filesystem::absolute(settings.dataFolder)),
          fetcher_(mailbox_, settings.transfers),
          core_(settings, parts(), log) {}

    Platform& platform() { return core_.platform(); }

private:
    // Runs while `core_` is being initialised, which works because `core_` is declared last and
    // all the parts exist by then. The callbacks capture `this`, so the assembly must stay where
    // it is, behind its pointer.
    PlatformCore::Parts parts() {
        return {.mailbox = mailbox_,
                .socket = socket_,
                .fetcher = fetcher_,
                .worker = unpacker_,
                .database = database_,
                .preferences = preferences_,
                .secrets = secrets_,
                .serviceState = serviceState_,
                .identity = identity_,
                .outlets = {.record = [this](const Notifications& notifications) { record(notifications); },
                            .open = [this](const std::string& address) { opener_.open(address); }},
                .poll = [this](engine::Seconds now) { poll(now); }};
    }

    void poll(engine::Seconds now) {
        socket_.poll(now);
        mailbox_.poll(now);
        opener_.poll();
    }

    void record(const Notifications& notifications) {
        // The text is made here and captured by value along with the path, so the job on the other
        // thread reads nothing that the game may change meanwhile.
        saver_.run([file = folder_ / "notifications.json",
                    text = toText(describe(notifications))] { writeAtomically(file, text); },
                   logFailure(log_, "notifications not recorded"));
    }

    engine::LogSink& log_;
    std::filesystem::path folder_;
    Identity identity_ = Identity::load(folder_ / "install-id");
    // Must be declared before the workers: they finish their queued jobs while being destroyed and
    // still post the outcomes here.
    Mailbox mailbox_;
    // Two workers, so that saving never queues behind a large zip.
    ThreadWorker saver_{mailbox_};
    ThreadWorker unpacker_{mailbox_};
    ReconnectingSocket socket_{log_};
    CurlFetcher fetcher_;
    // The database, both preferences and the secrets share `saver_`, which takes its jobs in
    // order. Being declared after it, they are destroyed first, and what they have queued by then
    // still gets done.
    SqliteDatabase database_{folder_, saver_, log_};
    FilePreferences preferences_{folder_ / "preferences.json", saver_, log_};
    FilePreferences serviceState_{folder_ / "services.json", saver_, log_};
    // The account name is derived from the identity, which must therefore be loaded earlier.
    KeyringSecrets secrets_{std::make_shared<SessionKeyring>(identity_.derive("keyring", kKeyringAccountDigits)),
                            folder_ / "secrets.json", saver_, log_};
    AddressOpener opener_{"xdg-open", log_};
    PlatformCore core_;
};

DesktopPlatform::DesktopPlatform(const PlatformSettings& settings, engine::LogSink& log)
    : assembly_(std::make_unique<Assembly>(settings, log)) {}

DesktopPlatform::~DesktopPlatform() = default;

Platform& DesktopPlatform::platform() {
    return assembly_->platform();
}

}  // namespace native
