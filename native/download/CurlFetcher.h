#pragma once

#include <cstddef>
#include <memory>

#include "native/download/Fetcher.h"

namespace native {

class Mailbox;

/// Besides each request's timeout, which only silence runs down, so that a server that trickles is given up too.
struct TransferLimits {
    /// The longest that a whole transfer may take.
    engine::Seconds deadline{120};
    /// Bytes a second that a transfer must pass, taken over `slowFor`.
    std::size_t leastSpeed = 1024;
    engine::Seconds slowFor{10};
};

/// Fetches over the network. All transfers share one thread, since even setting up TLS takes longer than a frame.
class CurlFetcher final : public Fetcher {
public:
    explicit CurlFetcher(Mailbox& mailbox, TransferLimits limits = {});
    ~CurlFetcher() override;

    void fetch(FetchRequest request) override;

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace native
