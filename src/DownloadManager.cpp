/*
 * Works through a queue of downloads in the order they were added, starting at most one per poll,
 * while a set of names keeps out repeats.
 */
#include "src/DownloadManager.h"

#include "src/App.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Common/Zips.h"
#include "src/Network/HttpRequest.h"

namespace valtoria {

DownloadManager& DownloadManager::getInstance() {
    return app().instance<DownloadManager>();
}

void DownloadManager::addTask(const std::string& name, Kind kind) {
    // Names stay in the set after their task has started, so a repeat is ignored even with another
    // kind.
    if (taskNames_.insert(name).second) tasks_.push_back({name, kind});
}

void DownloadManager::download() {
    if (!tasks_.empty()) {
        const Task task = std::move(tasks_.front());
        tasks_.pop_front();
        task.kind == Kind::zip ? kovi::downloadZip(task.name, task.name)
                               : HttpRequest::getInstance().downloadFile(task.name);
    }
    // Rescheduled even when the queue is empty, so later tasks are found; each outside call starts
    // another chain of polls.
    kovi::laterIn(kStaticGroup, DOWNLOAD_INTERVAL, this, &DownloadManager::download);
}

}  // namespace valtoria
