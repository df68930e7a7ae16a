#include "native/download/FolderFetcher.h"

#include <algorithm>

#include "native/async/Mailbox.h"
#include "native/download/SafePath.h"
#include "native/storage/Files.h"
#include "native/storage/MemoryStorage.h"

namespace native {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

FolderFetcher::FolderFetcher(std::string baseUrl, std::filesystem::path folder, Mailbox& mailbox)
    : baseUrl_(std::move(baseUrl)), folder_(std::move(folder)), mailbox_(mailbox) {}

void FolderFetcher::fetch(FetchRequest request) {
    requests_.push_back(request.url);
    const engine::Seconds wait = std::min(delayOf(request.url), request.timeout);
    FetchResult result = wait < request.timeout ? answer(request) : FetchResult{.error = "the server does not answer"};

    if (result.bytes && request.onProgress) {
        for (const int percent : {50, 100}) {
            mailbox_.post([onProgress = request.onProgress, percent] { onProgress(percent); },
                          wait * (percent / 100.0));
        }
    }
    mailbox_.post(
        [onDone = std::move(request.onDone), result = std::move(result)]() mutable { onDone(std::move(result)); },
        wait);
}

void FolderFetcher::serve(const std::string& path, std::string bytes) {
    served_[path] = std::move(bytes);
}

void FolderFetcher::fail(std::string urlPart) {
    failing_.push_back(std::move(urlPart));
}

void FolderFetcher::delay(std::string urlPart, engine::Seconds duration) {
    delays_[std::move(urlPart)] = duration;
}

void FolderFetcher::heal() {
    failing_.clear();
    delays_.clear();
}

FetchResult FolderFetcher::answer(const FetchRequest& request) const {
    const bool failing = std::ranges::any_of(failing_, [&](const auto& part) { return contains(request.url, part); });
    if (failing || !request.url.starts_with(baseUrl_)) return {.error = "the server cannot be reached"};

    const std::string path = request.url.substr(baseUrl_.size());
    auto bytes = lookUp(served_, path);
    if (!bytes && staysInside(path)) bytes = readFile(folder_ / path);
    if (!bytes) return {.error = "the server has no such file"};
    if (bytes->size() > request.maxBytes) return {.error = "the file is too large"};
    return {.bytes = std::move(bytes)};
}

engine::Seconds FolderFetcher::delayOf(const std::string& url) const {
    engine::Seconds longest{};
    for (const auto& [part, duration] : delays_) {
        if (contains(url, part)) longest = std::max(longest, duration);
    }
    return longest;
}

}  // namespace native
