#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "native/Platform.h"
#include "native/PlatformSettings.h"
#include "native/device/LocalDevice.h"
#include "native/download/FolderFetcher.h"
#include "native/storage/MemoryStorage.h"

namespace native {

struct PracticeServices;

/// What an offline install keeps from run to run, but for its downloads, which go to the data folder.
struct OfflineDisk {
    /// Installs with different names have different device identifiers.
    std::string install = "offline";
    int runs = 0;

    MemoryPreferences preferences;
    MemoryDatabase database;
    MemorySecrets secrets;
    MemoryPreferences serviceState;

    /// What the game handed to the system: the notifications of the last run that set any, and every address.
    Notifications notifications;
    std::vector<std::string> openedAddresses;
};

/// A platform for tests and robots, with no network and no threads, so that a run repeats exactly. The downloader,
/// the updater and the practice services are those that players get.
class OfflinePlatform {
public:
    /// `resourceFolder` is served as `settings.resourceServer`. The socket is the caller's to drive.
    OfflinePlatform(const PlatformSettings& settings, OfflineDisk& disk, KOSocket& socket,
                    const std::filesystem::path& resourceFolder, engine::LogSink& log);
    ~OfflinePlatform();

    Platform& platform();
    FolderFetcher& fetcher();
    PracticeServices& services();
    const std::vector<std::string>& openedAddresses() const { return disk_.openedAddresses; }

private:
    struct Assembly;

    OfflineDisk& disk_;
    std::unique_ptr<Assembly> assembly_;
};

}  // namespace native
