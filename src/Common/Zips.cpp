#include "src/Common/Zips.h"

#include "engine/files/Files.h"
#include "native/Platform.h"
#include "native/download/SafePath.h"
#include "native/download/ZipUpdater.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Utils/Log.h"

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
    // The folder is there before anything is fetched into it.
    std::error_code error;
    if (native::staysInside(folder)) std::filesystem::create_directories(resourceRoot() + folder, error);
    if (error) log::i("cannot make the folder of a zip", folder, error.message());
    app().platform().updater.update({.zipUrl = resourceServer() + name + ".zip",
                                     .versionUrl = resourceServer() + name + ".md5",
                                     .folder = resourceRoot() + folder,
                                     .connectTimeout = kZipConnectTimeout,
                                     .onProgress = std::move(onProgress),
                                     .onDone = std::move(onDone)});
}

}  // namespace valtoria::kovi
