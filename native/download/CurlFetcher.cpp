#include "native/download/CurlFetcher.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Owned.h"
#include "native/async/Mailbox.h"

namespace native {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr long kMaxRedirects = 5;
constexpr long kHttpOk = 200;
constexpr milliseconds kStallCheckInterval{100};
constexpr milliseconds kIdleWait{60'000};

/// A proxy could not reach the practice server.
std::string hostsWithoutProxy() {
    const char* own = std::getenv("no_proxy");
    return fmt::format("localhost,127.0.0.1,::1,{}", own ? own : "");
}

class Transfer {
public:
    Transfer(FetchRequest request, const TransferLimits& limits, Mailbox& mailbox)
        : request_(std::make_shared<FetchRequest>(std::move(request))), mailbox_(mailbox) {
        const auto whole = [](engine::Seconds seconds) { return std::chrono::ceil<std::chrono::seconds>(seconds); };
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::chrono::ceil<milliseconds>(limits.deadline).count()));
        set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.leastSpeed));
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(whole(limits.slowFor).count(), 1L)));
        set(CURLOPT_URL, request_->url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_->url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name look-up that hangs.
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        set(CURLOPT_WRITEDATA, this);
    }

    CURL* handle() const { return handle_.get(); }
    bool isStalled() const { return Clock::now() - lastHeard_ > request_->timeout; }

    void finish(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return fail("the file is too large");
        if (code == CURLE_OPERATION_TIMEDOUT) return fail("the server is too slow");
        if (code != CURLE_OK) return fail(curl_easy_strerror(code));
        if (status() != kHttpOk) return fail(fmt::format("HTTP status {}", status()));
        report({.bytes = std::move(bytes_)});
    }

    void fail(std::string reason) { report({.error = std::move(reason)}); }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    long status() const {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    static std::size_t onBytes(char* data, std::size_t, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    bool receive(std::string_view chunk) {
        if (bytes_.size() + chunk.size() > request_->maxBytes) return false;
        bytes_ += chunk;
        lastHeard_ = Clock::now();
        if (request_->onProgress && status() == kHttpOk) reportProgress();
        return true;
    }

    void reportProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const int percent = total > 0 ? static_cast<int>(100 * std::ssize(bytes_) / total) : 0;
        if (percent <= percent_) return;
        percent_ = percent;
        mailbox_.post([request = request_, percent] { request->onProgress(percent); });
    }

    /// Hands the request over, so that what its callbacks hold is released on the main thread.
    void report(FetchResult result) {
        mailbox_.post([request = std::move(request_), result = std::move(result)]() mutable {
            request->onDone(std::move(result));
        });
    }

    std::shared_ptr<FetchRequest> request_;
    Mailbox& mailbox_;
    engine::Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    std::string bytes_;
    int percent_ = 0;
    Clock::time_point lastHeard_ = Clock::now();
};

}  // namespace

class CurlFetcher::Transfers {
public:
    Transfers(Mailbox& mailbox, TransferLimits limits) : mailbox_(mailbox), limits_(limits) {}

    ~Transfers() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        thread_.join();
        while (!running_.empty()) take(running_.begin()->first);
    }

    void add(FetchRequest request) {
        const std::scoped_lock lock{mutex_};
        waiting_.push_back(std::move(request));
        curl_multi_wakeup(multi_.get());
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            endFinished();
            endStalled();
            const milliseconds wait = running_.empty() ? kIdleWait : kStallCheckInterval;
            curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock{mutex_};
        for (FetchRequest& request : std::exchange(waiting_, {})) {
            auto transfer = std::make_unique<Transfer>(std::move(request), limits_, mailbox_);
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_.get(), handle);
            running_[handle] = std::move(transfer);
        }
    }

    void endFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
            const CURLcode code = message->data.result;
            take(message->easy_handle)->finish(code);
        }
    }

    void endStalled() {
        for (auto next = running_.begin(); next != running_.end();) {
            const auto& [handle, transfer] = *next++;
            if (transfer->isStalled()) take(handle)->fail("the server does not answer");
        }
    }

    std::unique_ptr<Transfer> take(CURL* handle) {
        curl_multi_remove_handle(multi_.get(), handle);
        return std::move(running_.extract(handle).mapped());
    }

    Mailbox& mailbox_;
    TransferLimits limits_;
    engine::Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::mutex mutex_;
    std::vector<FetchRequest> waiting_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

CurlFetcher::CurlFetcher(Mailbox& mailbox, TransferLimits limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>(mailbox, limits);
}

CurlFetcher::~CurlFetcher() {
    transfers_.reset();
    curl_global_cleanup();
}

void CurlFetcher::fetch(FetchRequest request) {
    transfers_->add(std::move(request));
}

}  // namespace native
