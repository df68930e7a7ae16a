#pragma once

#include <cstddef>
#include <memory>

#include "native/download/Fetcher.h"

namespace native {

class Mailbox;

/// Besides each request's timeout, which only silence runs down, so that a server that trickles is given up too.
/// Lenient enough for a machine's 20 MB zip on a slow line, and for dozens of logos sharing it.
struct TransferLimits {
    /// The longest that a whole transfer may take.
    engine::Seconds deadline{600};
    /// Bytes a second that a transfer must pass, taken over `slowFor`.
    std::size_t leastSpeed = 100;
    engine::Seconds slowFor{20};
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
