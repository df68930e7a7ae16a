#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/KOSocket.h"
#include "src/Common/Field.h"
#include "src/Common/Prelude.h"

namespace valtoria {

using native::MessageType;

enum class SocketSTATE { close, connected };

/// The one connection to the game server. It routes each command to its one handler, and neither queues nor retries.
class Socket : public Tracked {
public:
    Socket();

    void connect();
    bool isConnected() const { return state_ == SocketSTATE::connected; }
    /// Gives up a connection that has stopped answering; the usual loss and reconnection follow.
    void drop();

    /// While the connection is not open, these do nothing.
    void send(std::string_view name, const Json& data);
    void send(std::string_view name);
    /// A whole message, ["name", data], as it stands.
    template <class Message>
    requires std::same_as<Message, Json>
    void send(const Message& message) {
        if (isConnected()) socket_.sendTable(message);
    }

    /// Makes `handler` the one handler of a command for as long as `owner` lives. A Malformed thrown from it is
    /// logged and drops the message, so read everything before changing anything.
    void registerCmd(std::string_view name, const Tracked& owner, std::function<void(const Field&)> handler);

    /// The same with the data read as a Record first.
    template <class Record>
    void registerCmd(std::string_view name, const Tracked& owner,
                     std::type_identity_t<std::function<void(const Record&)>> handler) {
        if (!handler) return;
        registerCmd(name, owner, [handler = std::move(handler)](const Field& data) { handler(data.as<Record>()); });
    }

    void unregisterCmd(std::string_view name);
    /// Only if the handler is still `owner`'s: for an owner that may have been succeeded already.
    void unregisterCmd(std::string_view name, const Tracked& owner);

    /// Tells `listener` of every open, error and close for as long as `owner` lives.
    void registerDelegate(const Tracked& owner, std::function<void(MessageType)> listener);

private:
    template <class Argument>
    struct Registration {
        Handle<const Tracked> owner;
        std::function<void(Argument)> call;
    };

    void receive(MessageType type, const Json& data);
    void route(const Json& message);
    void changeState(MessageType type);

    native::KOSocket& socket_;
    SocketSTATE state_ = SocketSTATE::close;
    std::map<std::string, Registration<const Field&>, std::less<>> cmdMap_;
    std::vector<Registration<MessageType>> delegates_;
};

namespace kovi {
Socket& qelt();
}

}  // namespace valtoria
