#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/LogSink.h"
#include "engine/core/Time.h"
#include "native/net/KOSocket.h"
#include "native/net/LineConnection.h"

namespace native {

/// The real connection to the game server. Its waits count on the frame clock.
class ReconnectingSocket final : public KOSocket {
public:
    static constexpr engine::Seconds kFirstRetry{0.5};
    static constexpr engine::Seconds kLongestRetry{10};
    static constexpr engine::Seconds kConnectTimeout{10};

    explicit ReconnectingSocket(engine::LogSink& log, TlsOptions tls = {});

    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    void init(const std::string& host, std::uint16_t port) override;
    void sendTable(const nlohmann::json& message) override;
    void drop() override;

    void poll(engine::Seconds now);

private:
    enum class State : std::uint8_t { idle, waiting, connecting, open, dropped };

    void connect();
    void handle(const LineConnection::Event& event);
    void receive(const std::string& line);
    void fail(std::string_view reason);
    void retryLater(MessageType cause);
    void report(MessageType type, const nlohmann::json& data) const;

    engine::LogSink& log_;
    Handler handler_;
    std::string host_;
    std::uint16_t port_ = 0;
    LineConnection::Network network_;
    std::optional<LineConnection> connection_;
    State state_ = State::idle;
    engine::Seconds now_{};
    /// When waiting, the time of the next attempt; when connecting, the time to give up.
    engine::Seconds deadline_{};
    engine::Seconds retryWait_ = kFirstRetry;
};

}  // namespace native
