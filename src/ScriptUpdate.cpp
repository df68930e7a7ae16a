/*
 * Asks the updater for a newer zip and lets the caller go on when the updater reports, whatever
 * the outcome. `updateRequest` describes both the download and the later check of the
 * installation, so the two agree on folder and key.
 */
#include "src/ScriptUpdate.h"

#include "engine/files/Files.h"
#include "native/Platform.h"
#include "native/download/ZipUpdater.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/Zips.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

constexpr Seconds kConnectTimeout = 3s;

native::ZipRequest updateRequest() {
    return {.zipUrl = kovi::resourceServer() + "DYNAMICALLY_REPLACED_FILE_NAME.zip",
            .versionUrl = kovi::resourceServer() + "zyp.md5",
            .folder = app().platform().writableFolder / "update",
            .connectTimeout = kConnectTimeout,
            .publicKey = app().config().updatePublicKey};
}

void useVerifiedUpdate() {
    const auto request = updateRequest();
    // The folder joins the search path only if the updater confirms the installation.
    if (app().platform().updater.isInstalled(request)) director().files().addSearchPath(request.folder, true);
}

void logOutcome(native::ZipOutcome outcome) {
    using enum native::ZipOutcome;
    if (outcome == success) log::d("downloading ok");
    if (outcome == noNewVersion) log::d("no new version");
    if (outcome == networkError) log::d("network error");
}

}  // namespace

void updateScripts(std::function<void()> goOn) {
    auto request = updateRequest();
    request.onProgress = [](int percent) { log::d(fmt::format("downloading {}%", percent)); };
    request.onDone = [goOn = std::move(goOn)](native::ZipOutcome outcome) {
        logOutcome(outcome);
        // This runs after a failure too, because an earlier update may still be installed. It
        // comes before `goOn`, so that the caller continues with the folder already on the search
        // path.
        useVerifiedUpdate();
        goOn();
    };
    app().platform().updater.update(std::move(request));
}

}  // namespace valtoria
