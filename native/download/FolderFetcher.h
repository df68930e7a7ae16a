#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "native/download/Fetcher.h"

namespace native {

class Mailbox;

/// Serves a local folder as if it were a web server: without threads, on the frame clock, the same in every run.
class FolderFetcher final : public Fetcher {
public:
    /// Addresses that start with `baseUrl` name the files of `folder`; all others fail.
    FolderFetcher(std::string baseUrl, std::filesystem::path folder, Mailbox& mailbox);

    void fetch(FetchRequest request) override;

    /// Answers with these bytes for a path below the base address, whatever the folder holds.
    void serve(const std::string& path, std::string bytes);
    /// From now on, addresses that contain `urlPart` fail.
    void fail(std::string urlPart);
    /// From now on, addresses that contain `urlPart` answer late. Beyond a request's timeout that is a stall.
    void delay(std::string urlPart, engine::Seconds duration);
    /// Ends all failures and delays.
    void heal();

    /// Every address asked for, in order.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    FetchResult answer(const FetchRequest& request) const;
    engine::Seconds delayOf(const std::string& url) const;

    std::string baseUrl_;
    std::filesystem::path folder_;
    Mailbox& mailbox_;
    std::map<std::string, std::string> served_;
    std::vector<std::string> failing_;
    std::map<std::string, engine::Seconds> delays_;
    std::vector<std::string> requests_;
};

}  // namespace native
