#include "native/download/FileDownloader.h"

#include <fmt/format.h>

#include "engine/files/FileError.h"
#include "native/async/Mailbox.h"
#include "native/async/Worker.h"
#include "native/download/Fetcher.h"
#include "native/download/PictureCheck.h"
#include "native/download/SafePath.h"
#include "native/storage/Files.h"

namespace native {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

}  // namespace

FileDownloader::FileDownloader(Fetcher& fetcher, Worker& worker, Mailbox& mailbox, engine::LogSink& log)
    : fetcher_(fetcher), worker_(worker), mailbox_(mailbox), log_(log) {}

void FileDownloader::download(const std::string& url, const std::string& saveName) {
    if (folder_.empty()) return refuse(saveName, "there is no cache folder");
    if (!staysInside(saveName)) return refuse(saveName, "the name leaves the cache folder");
    if (!isWebAddress(url)) return refuse(saveName, "the address is not http or https");

    const auto onDone = [this, saveName](FetchResult result) {
        if (!result.bytes) return fail(saveName, result.error);
        store(saveName, std::move(*result.bytes));
    };
    fetcher_.fetch({.url = url, .maxBytes = kMaxFileBytes, .onDone = onDone});
}

void FileDownloader::store(const std::string& saveName, std::string bytes) {
    auto write = [file = folder_ / saveName, bytes = std::move(bytes)] {
        // Checked aside, so that a refused picture leaves the file it was to replace.
        const auto draft = withSuffix(file, ".new");
        writeAtomically(draft, bytes, Durability::cached);
        try {
            checkPicture(draft);
        } catch (const engine::FileError&) {
            std::error_code ignored;
            std::filesystem::remove(draft, ignored);
            throw;
        }
        std::filesystem::rename(draft, file);
    };
    worker_.run(std::move(write), [this, saveName](const std::exception* failure) {
        if (failure) return fail(saveName, failure->what());
        report(saveName, true);
    });
}

void FileDownloader::refuse(const std::string& saveName, const char* reason) {
    mailbox_.post([this, saveName, reason] { fail(saveName, reason); });
}

void FileDownloader::fail(const std::string& saveName, std::string_view reason) {
    log_.write(fmt::format("download of {:?} failed: {}", saveName, reason));
    report(saveName, false);
}

void FileDownloader::report(const std::string& saveName, bool stored) const {
    // A copy, because the handler may replace itself.
    if (const Handler handler = handler_) handler(saveName, stored);
}

}  // namespace native
