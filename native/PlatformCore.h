#pragma once

#include "native/Platform.h"
#include "native/PlatformSettings.h"
#include "native/device/LocalDevice.h"
#include "native/download/FileDownloader.h"
#include "native/download/ZipInstaller.h"
#include "native/services/practice/OverlaySheets.h"
#include "native/services/practice/PracticeServices.h"

namespace native {

/// The code that is the same on a desktop and in a test, assembled over the parts that differ.
class PlatformCore {
public:
    struct Parts {
        Mailbox& mailbox;
        KOSocket& socket;
        Fetcher& fetcher;
        /// Writes downloads and unpacks zips.
        Worker& worker;
        KeyValueDatabase& database;
        Preferences& preferences;
        ProtectedStorage& secrets;
        /// What the device and the services remember.
        Preferences& serviceState;
        Identity identity;
        LocalDevice::Outlets outlets;
        std::function<void(engine::Seconds now)> poll;
    };

    PlatformCore(const PlatformSettings& settings, const Parts& parts, engine::LogSink& log);

    Platform& platform() { return platform_; }
    PracticeServices& services() { return services_; }

private:
    FileDownloader downloader_;
    ZipInstaller updater_;
    LocalDevice device_;
    OverlaySheets sheets_;
    Backstage backstage_;
    PracticeServices services_;
    Platform platform_;
};

}  // namespace native
