#include "src/Common/Zips.h"

#include "engine/files/Files.h"
#include "native/Platform.h"
#include "native/download/ZipUpdater.h"
#include "src/App.h"
#include "src/Common/Config.h"

namespace valtoria::kovi {

constexpr Seconds kZipConnectTimeout = 15s;

const std::string& resourceServer() {
    return app().config().resourceServer;
}

std::string resourceRoot() {
    return (app().platform().writableFolder / app().config().cachedir).string() + "/";
}

void downloadZip(const std::string& folder, const std::string& name, std::function<void()> onSuccess,
                 std::function<void(int)> onProgress, std::function<void()> onNetError) {
    auto onDone = [onSuccess = std::move(onSuccess), onNetError = std::move(onNetError)](native::ZipOutcome outcome) {
        using enum native::ZipOutcome;
        if (outcome == success) director().files().refresh();
        const auto& next = outcome == success || outcome == noNewVersion ? onSuccess : onNetError;
        if (next) next();
    };
    app().platform().updater.update({.zipUrl = resourceServer() + name + ".zip",
                                     .versionUrl = resourceServer() + name + ".md5",
                                     .folder = resourceRoot() + folder,
                                     .connectTimeout = kZipConnectTimeout,
                                     .onProgress = std::move(onProgress),
                                     .onDone = std::move(onDone)});
}

}  // namespace valtoria::kovi
