/*
 * Assembles a `PlatformCore` over parts that live in memory or work inside the call. What lasts
 * from run to run is in the caller's `OfflineDisk`, while the mailbox, worker, fetcher and core
 * are made anew for each platform. A job is done at once, but its outcome still waits in the
 * mailbox for a poll.
 */
#include "native/OfflinePlatform.h"

#include "native/PlatformCore.h"
#include "native/async/Worker.h"

namespace native {

struct OfflinePlatform::Assembly {
    Assembly(const PlatformSettings& settings, OfflineDisk& disk, KOSocket& socket,
             const std::filesystem::path& resourceFolder, engine::LogSink& log)
        : fetcher(settings.resourceServer, resourceFolder, mailbox), core(settings, parts(disk, socket), log) {}

    // Counts a run, so it must be called just once for each platform: on a new disk the first is
    // run "1", the next "2". The outlets keep a reference to `disk`, which must outlive the
    // platform.
    PlatformCore::Parts parts(OfflineDisk& disk, KOSocket& socket) {
        return {.mailbox = mailbox,
                .socket = socket,
                .fetcher = fetcher,
                .worker = worker,
                .database = disk.database,
                .preferences = disk.preferences,
                .secrets = disk.secrets,
                .serviceState = disk.serviceState,
                .identity = {.install = disk.install, .run = std::to_string(++disk.runs)},
                .outlets = {.record = [&disk](const Notifications& all) { disk.notifications = all; },
                            .open = [&disk](const std::string& address) { disk.openedAddresses.push_back(address); }},
                .poll = [this](engine::Seconds now) { mailbox.poll(now); }};
    }

    // The worker and the fetcher are given the mailbox, and the core refers to all three, so this
    // order has to stay.
    Mailbox mailbox;
    InlineWorker worker{mailbox};
    FolderFetcher fetcher;
    PlatformCore core;
};

OfflinePlatform::OfflinePlatform(const PlatformSettings& settings, OfflineDisk& disk, KOSocket& socket,
                                 const std::filesystem::path& resourceFolder, engine::LogSink& log)
    : disk_(disk), assembly_(std::make_unique<Assembly>(settings, disk, socket, resourceFolder, log)) {}

OfflinePlatform::~OfflinePlatform() = default;

Platform& OfflinePlatform::platform() {
    return assembly_->core.platform();
}

FolderFetcher& OfflinePlatform::fetcher() {
    return assembly_->fetcher;
}

PracticeServices& OfflinePlatform::services() {
    return assembly_->core.services();
}

}  // namespace native
