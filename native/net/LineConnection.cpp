/*
 * Connects to a host, over TLS where that applies, and turns the incoming bytes into events that
 * the owner collects by polling. Each asynchronous step starts the next: resolve, connect, shake
 * hands if secure, then read line after line, with writes running beside the reads. Completion
 * handlers run only inside `LineConnection::poll`, which drives the one `io_context` that the
 * connections of a `Network` share. The first error ends the chain with a last event.
 */
#include "native/net/LineConnection.h"

#include <optional>
#include <tuple>
#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

#include "native/net/Wire.h"

namespace native {
namespace {

using asio::ip::tcp;
using Kind = LineConnection::Event::Kind;

/// Bounds the time that a flood of data can take from one frame.
constexpr int kMaxStepsPerPoll = 512;

// Parses without a look-up, so a host name gives none.
std::optional<asio::ip::address> asAddress(const std::string& host) {
    std::error_code isName;
    const auto address = asio::ip::make_address(host, isName);
    return isName ? std::nullopt : std::optional{address};
}

bool isLoopback(const std::string& host) {
    const auto address = asAddress(host);
    return address ? address->is_loopback() : host == "localhost";
}

asio::ssl::context makeTlsContext(const TlsOptions& options) {
    asio::ssl::context context{asio::ssl::context::tls_client};
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(asio::ssl::verify_peer);
    // The folder of authorities is read on demand, whereas loading their bundle would take several frames.
    SSL_CTX_set_default_verify_dir(context.native_handle());
    if (!options.trustedCertificate.empty())
        context.add_certificate_authority(asio::buffer(options.trustedCertificate));
    return context;
}

}  // namespace

struct LineConnection::Network::State {
    explicit State(const TlsOptions& options) : tls(makeTlsContext(options)), tlsOnLoopback(options.alsoOnLoopback) {}

    asio::ssl::context tls;
    bool tlsOnLoopback;
    // Declared last and so destroyed first: handlers still pending in it own streams, which go
    // while the TLS context is still there.
    asio::io_context io;
};

LineConnection::Network::Network(TlsOptions tls) : state_(std::make_unique<State>(tls)) {}

LineConnection::Network::~Network() = default;

/// Shared with the operations in flight, which may outlast the connection.
class LineConnection::Stream : public std::enable_shared_from_this<Stream> {
public:
    // `tls_` is built for plain connections too, since it owns the socket; they just bypass its
    // TLS layer.
    Stream(Network::State& network, const std::string& host)
        : host_(host),
          secure_(network.tlsOnLoopback || !isLoopback(host)),
          resolver_(network.io),
          tls_(network.io, network.tls) {}

    void open(std::uint16_t port) { resolver_.async_resolve(host_, std::to_string(port), then(&Stream::onResolved)); }

    // Only one write may be in flight, and its buffer must not change meanwhile. A non-empty
    // `writing_` marks that write; lines sent during it gather in `queued_` and leave together
    // afterwards.
    void send(const std::string& line) {
        queued_.append(line).push_back('\n');
        if (writing_.empty()) writeQueued();
    }

    void close() {
        // Set before the cancellations, whose handlers arrive later with an error and must then
        // add no event.
        ended_ = true;
        resolver_.cancel();
        std::error_code ignored;
        std::ignore = socket().close(ignored);
    }

    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }

private:
    /// A completion handler that takes the next step, unless the operation failed or the connection has ended.
    template <class... Results>
    std::function<void(std::error_code, Results...)> then(void (Stream::*step)(Results...)) {
        // Holding `self` keeps the socket and the buffers alive until the operation completes,
        // even if the connection is gone by then.
        return [self = shared_from_this(), step](std::error_code error, Results... results) {
            if (self->ended_) return;
            if (error) return self->end(error);
            (*self.*step)(results...);
        };
    }

    tcp::socket& socket() { return tls_.next_layer(); }

    void onResolved(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket(), endpoints, then(&Stream::onConnected));
    }

    void onConnected(const tcp::endpoint&) {
        std::error_code ignored;
        std::ignore = socket().set_option(tcp::no_delay{true}, ignored);
        std::ignore = socket().set_option(tcp::socket::keep_alive{true}, ignored);
        if (!secure_) return onOpen();

        // The server name extension takes host names only, not address literals.
        if (!asAddress(host_)) SSL_set_tlsext_host_name(tls_.native_handle(), host_.c_str());
        tls_.set_verify_callback(asio::ssl::host_name_verification{host_});
        tls_.async_handshake(asio::ssl::stream_base::client, then(&Stream::onOpen));
    }

    void onOpen() {
        events_.push_back({Kind::opened});
        readLine();
    }

    void readLine() {
        // The extra byte is for the line break. A buffer that fills up without one completes with
        // `not_found`.
        const auto buffer = asio::dynamic_buffer(received_, kMaxLineBytes + 1);
        onTransport([&](auto& transport) { asio::async_read_until(transport, buffer, '\n', then(&Stream::onLine)); });
    }

    void onLine(std::size_t sizeWithBreak) {
        // A read may bring more than one line. With "ab\ncd" the size is 3: "ab" is reported, and
        // "cd" stays as the start of the next line.
        events_.push_back({Kind::line, received_.substr(0, sizeWithBreak - 1)});
        received_.erase(0, sizeWithBreak);
        readLine();
    }

    void writeQueued() {
        writing_ = std::exchange(queued_, {});
        if (writing_.empty()) return;
        onTransport(
            [&](auto& transport) { asio::async_write(transport, asio::buffer(writing_), then(&Stream::onWritten)); });
    }

    void onWritten(std::size_t) { writeQueued(); }

    template <class Operation>
    void onTransport(const Operation& operation) {
        secure_ ? operation(tls_) : operation(socket());
    }

    void end(std::error_code error) {
        // A peer that hangs up without the closing TLS message gives `stream_truncated`, which
        // counts as an ordinary close.
        if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) {
            events_.push_back({Kind::closed});
        } else {
            events_.push_back({Kind::failed, error == asio::error::not_found ? "a line is too long" : error.message()});
        }
        // A read and a write can both fail; ending here silences the second, so that one final
        // event is reported.
        close();
    }

    std::string host_;
    bool secure_;
    bool ended_ = false;
    tcp::resolver resolver_;
    asio::ssl::stream<tcp::socket> tls_;
    std::string received_;
    std::string writing_;
    std::string queued_;
    std::vector<Event> events_;
};

LineConnection::LineConnection(Network& network, const std::string& host, std::uint16_t port)
    : network_(network), stream_(std::make_shared<Stream>(*network.state_, host)) {
    // Not done in the constructor of `Stream`, because `shared_from_this` works only once a
    // `shared_ptr` owns the object.
    stream_->open(port);
}

LineConnection::~LineConnection() {
    stream_->close();
}

void LineConnection::send(const std::string& line) {
    stream_->send(line);
}

std::vector<LineConnection::Event> LineConnection::poll() {
    asio::io_context& io = network_.state_->io;
    // Once the context runs out of work it stops, and `poll_one` would do nothing until a restart.
    io.restart();
    for (int step = 0; step < kMaxStepsPerPoll; ++step) {
        // This may also run steps of other connections on the same network; their events wait in
        // their own streams.
        if (io.poll_one() == 0) break;
    }
    return stream_->takeEvents();
}

}  // namespace native
