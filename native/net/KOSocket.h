#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace native {

/// The event codes of the socket and the downloader.
enum class MessageType : std::uint8_t {
    socket_open = 2,
    socket_message = 3,
    socket_error = 4,
    socket_close = 5,
    download = 6
};

/// The connection to the game server. After an error or a close it reconnects by itself and reports `socket_open`
/// again.
class KOSocket {
public:
    /// With `socket_message` the data is `[command]` or `[command, data]`, the command being a text; else it is null.
    using Handler = std::function<void(MessageType type, const nlohmann::json& data)>;

    virtual ~KOSocket() = default;

    virtual void setHandler(Handler handler) = 0;
    /// Starts connecting; the outcome comes later as an event.
    virtual void init(const std::string& host, std::uint16_t port) = 0;
    /// Sends one message. While the connection is not open, the message is dropped.
    virtual void sendTable(const nlohmann::json& message) = 0;
    /// Gives up a connection that no longer answers: `socket_close` follows, and then the usual reconnection.
    virtual void drop() = 0;
};

}  // namespace native
