/*
 * Downloads single files, each tracked in `pending_` under its save name until the downloader
 * reports back. `onDownloaded` then takes the entry out and runs what was waiting on it.
 * `awaitFile` builds on `downloadFile` and joins a download that is already running.
 */
#include "src/Network/HttpRequest.h"

#include "engine/files/Files.h"
#include "native/Platform.h"
#include "native/download/KODownload.h"
#include "native/download/SafePath.h"
#include "src/App.h"
#include "src/Common/Zips.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// A web address is saved under its hash, while a server path keeps its own name.
std::string saveNameOf(const std::string& pathOrUrl) {
    return native::isWebAddress(pathOrUrl) ? native::hash(pathOrUrl) : pathOrUrl;
}

}  // namespace

HttpRequest& HttpRequest::getInstance() {
    return app().instance<HttpRequest>();
}

HttpRequest::HttpRequest() {
    native::KODownload& downloader = app().platform().downloader;
    downloader.setFolder(kovi::resourceRoot());
    downloader.setHandler(bound(*this, [this](const std::string& name, bool stored) { onDownloaded(name, stored); }));
}

void HttpRequest::downloadFile(const std::string& pathOrUrl, Delivery callback, bool force) {
    const std::string saveName = saveNameOf(pathOrUrl);
    if (!native::staysInside(saveName)) return log::i("refused a download that would leave the cache folder");
    if (pending_.contains(saveName)) return;

    if (!force && director().files().exists(saveName)) {
        if (callback) callback(saveName, true);
        return;
    }
    // The entry is made before the download starts, so that even an immediate report finds it.
    pending_[saveName].callback = std::move(callback);
    const std::string url = native::isWebAddress(pathOrUrl) ? pathOrUrl : kovi::resourceServer() + pathOrUrl;
    app().platform().downloader.download(url, saveName);
}

void HttpRequest::awaitFile(const std::string& pathOrUrl, Callback onSettled) {
    downloadFile(pathOrUrl);
    const auto running = pending_.find(saveNameOf(pathOrUrl));
    // No entry means that the file was present or the name was refused, so there is nothing to
    // wait for.
    if (running == pending_.end()) return onSettled();
    running->second.waiting.push_back(std::move(onSettled));
}

void HttpRequest::onDownloaded(const std::string& saveName, bool stored) {
    log::d("download", saveName, stored);
    // The entry leaves the map before callbacks run, so a callback can request the same file
    // again. The refresh also precedes them, so that they can find the new file.
    const auto request = pending_.extract(saveName);
    if (stored) director().files().refresh();
    if (!request) return;

    if (stored && request.mapped().callback) request.mapped().callback(saveName, false);
    for (const Callback& onSettled : request.mapped().waiting) onSettled();
}

}  // namespace valtoria
