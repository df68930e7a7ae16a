/*
 * Keeps a connection to one server going by replacing `LineConnection` objects, each good for a
 * single attempt. `poll`, called with the current time, drives everything: it starts attempts that
 * are due, passes events to the handler and enforces the connect timeout. Every failure, close or
 * drop passes through `retryLater`, which schedules the next attempt.
 */
#include "native/net/ReconnectingSocket.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/net/Wire.h"

namespace native {

ReconnectingSocket::ReconnectingSocket(engine::LogSink& log, TlsOptions tls) : log_(log), network_(std::move(tls)) {}

void ReconnectingSocket::init(const std::string& host, std::uint16_t port) {
    host_ = host;
    port_ = port;
    connection_.reset();
    state_ = State::waiting;
    // Already due, so the next `poll` connects.
    deadline_ = now_;
}

void ReconnectingSocket::sendTable(const nlohmann::json& message) {
    if (state_ != State::open || !connection_) return;
    const std::string line = toText(message);
    if (line.size() > kMaxLineBytes) return log_.write("a message to the server was dropped: it is too long");
    connection_->send(line);
}

void ReconnectingSocket::drop() {
    // Only marked here; the next `poll` closes the connection and reports it, so the handler is
    // not called from within `drop`.
    if (state_ == State::open) state_ = State::dropped;
}

void ReconnectingSocket::poll(engine::Seconds now) {
    now_ = now;
    if (state_ == State::dropped) return retryLater(MessageType::socket_close);
    if (state_ == State::waiting && now_ >= deadline_) connect();
    if (!connection_) return;

    // The events are a separate vector, so the loop outlives a `connection_` that is reset while
    // one is handled.
    for (const auto& event : connection_->poll()) {
        // The handler may have given this connection up.
        if (state_ != State::connecting && state_ != State::open) return;
        handle(event);
    }
    // Covers look-up, connecting and TLS handshake together, as `opened` comes after all three.
    if (state_ == State::connecting && now_ >= deadline_) fail("the server does not answer");
}

void ReconnectingSocket::connect() {
    connection_.emplace(network_, host_, port_);
    state_ = State::connecting;
    deadline_ = now_ + kConnectTimeout;
}

void ReconnectingSocket::handle(const LineConnection::Event& event) {
    using enum LineConnection::Event::Kind;
    switch (event.kind) {
        // The state changes first, so that the handler can already send.
        case opened: state_ = State::open; return report(MessageType::socket_open, nullptr);
        case line: return receive(event.text);
        case closed: return retryLater(MessageType::socket_close);
        case failed: return fail(event.text);
    }
}

void ReconnectingSocket::receive(const std::string& line) {
    nlohmann::json message;
    if (const auto flaw = readMessage(line, message); !flaw.empty()) {
        return log_.write(fmt::format("a line from the server was dropped: {}", flaw));
    }
    // Only a message proves the server well: one that accepts and hangs up is not to be hammered.
    retryWait_ = kFirstRetry;
    report(MessageType::socket_message, message);
}

void ReconnectingSocket::fail(std::string_view reason) {
    log_.write(fmt::format("the connection to {}:{} failed: {}", host_, port_, reason));
    retryLater(MessageType::socket_error);
}

void ReconnectingSocket::retryLater(MessageType cause) {
    connection_.reset();
    state_ = State::waiting;
    // Uses the wait before it doubles: 0.5, 1, 2, 4, 8 and then 10 seconds.
    deadline_ = now_ + retryWait_;
    retryWait_ = std::min(2 * retryWait_, kLongestRetry);
    // Comes last, so that a handler calling `init` overrides the retry set above.
    report(cause, nullptr);
}

void ReconnectingSocket::report(MessageType type, const nlohmann::json& data) const {
    // A copy, because the handler may replace itself.
    if (const Handler handler = handler_) handler(type, data);
}

}  // namespace native
