#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace native {

struct TlsOptions {
    /// TLS is otherwise used for every host but loopback.
    bool alsoOnLoopback = false;
    /// A certificate (PEM) to trust beside the system's authorities.
    std::string trustedCertificate;
};

/// One attempt to connect and, if it succeeds, the exchange of lines that follows. It never blocks.
class LineConnection {
public:
    struct Event {
        enum class Kind : std::uint8_t { opened, line, closed, failed };
        Kind kind;
        /// The line, or why the connection failed.
        std::string text;
    };

    /// What connections share. It outlives them, so that ending one need not wait for its name look-up.
    class Network {
    public:
        explicit Network(TlsOptions tls);
        ~Network();

    private:
        friend LineConnection;
        struct State;
        std::unique_ptr<State> state_;
    };

    LineConnection(Network& network, const std::string& host, std::uint16_t port);
    ~LineConnection();

    /// Only once the connection has opened.
    void send(const std::string& line);
    /// What happened since the last poll. Nothing follows `closed` or `failed`.
    std::vector<Event> poll();

private:
    class Stream;
    Network& network_;
    std::shared_ptr<Stream> stream_;
};

}  // namespace native
