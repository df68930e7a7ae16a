#pragma once

#include <memory>

#include "native/download/Fetcher.h"

namespace native {

class Mailbox;

/// Fetches over the network. All transfers share one thread, since even setting up TLS takes longer than a frame.
class CurlFetcher final : public Fetcher {
public:
    explicit CurlFetcher(Mailbox& mailbox);
    ~CurlFetcher() override;

    void fetch(FetchRequest request) override;

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace native
