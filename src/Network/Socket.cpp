/*
 * Carries named commands to and from the game server and tells listeners when the connection
 * changes. Incoming events enter through `receive`, which sends messages to `route` and everything
 * else to `changeState`. Handlers and listeners are stored with a handle to their owner, and are
 * skipped once that owner is gone. Sending depends on `state_`, which only `changeState` sets.
 */
#include "src/Network/Socket.h"

#include "native/Platform.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Network/ConnectLost.h"
#include "src/UI/common/Dialog.h"
#include "src/UI/common/Scene.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

/// Another device has taken over this account.
constexpr std::string_view FORCE_FACEBOOK_LOGOUT = "force_facebook_logout";

void showKickedOut() {
    // The scene changes first, because the dialog is put on the scene that is current afterwards.
    LoginControl::getInstance().showChoiceScene();
    create<Dialog>("You were be kicked out by another device")->show(*kovi::scene());
}

}  // namespace

Socket& kovi::qelt() {
    return app().instance<Socket>();
}

Socket::Socket() : socket_(app().platform().socket) {
    socket_.setHandler(bound(*this, [this](MessageType type, const Json& data) { receive(type, data); }));
    registerDelegate(ConnectLost::getInstance(),
                     [](MessageType type) { ConnectLost::getInstance().onStateChange(type); });
}

void Socket::connect() {
    const Config& config = app().config();
    log::d("----connect to", config.gameServer, config.gamePort);
    socket_.init(config.gameServer, config.gamePort);
}

void Socket::drop() {
    socket_.drop();
}

void Socket::send(std::string_view name, const Json& data) {
    if (isConnected()) socket_.sendTable(Json::array({name, data}));
}

void Socket::send(std::string_view name) {
    if (isConnected()) socket_.sendTable(Json::array({name}));
}

void Socket::registerCmd(std::string_view name, const Tracked& owner, std::function<void(const Field&)> handler) {
    if (!handler) return;
    // A new name gets an entry without an owner, so only replacing a living owner's handler is
    // logged.
    auto& registration = cmdMap_[std::string(name)];
    if (registration.owner) log::i("duplicated cmd ", name);
    registration = {&owner, std::move(handler)};
}

void Socket::unregisterCmd(std::string_view name) {
    cmdMap_.erase(std::string(name));
}

void Socket::unregisterCmd(std::string_view name, const Tracked& owner) {
    const auto found = cmdMap_.find(name);
    if (found != cmdMap_.end() && found->second.owner.get() == &owner) cmdMap_.erase(found);
}

void Socket::registerDelegate(const Tracked& owner, std::function<void(MessageType)> listener) {
    // Entries of dead owners go first. An owner has one listener at most, and a second
    // registration replaces the first.
    std::erase_if(delegates_, [](const auto& delegate) { return !delegate.owner; });
    if (std::erase_if(delegates_, [&](const auto& delegate) { return delegate.owner.get() == &owner; }) > 0) {
        log::i("duplicated register socket state", typeid(owner).name());
    }
    delegates_.push_back({&owner, std::move(listener)});
}

void Socket::receive(MessageType type, const Json& data) {
    if (type != MessageType::socket_message) return changeState(type);
    route(data);
    // A message proves that the connection works, so the lost dialog may go. Delegates are not
    // told of messages, hence the direct call.
    ConnectLost::getInstance().onStateChange(type);
}

void Socket::route(const Json& message) {
    if (!message.is_array() || message.empty() || !message[0].is_string()) return log::i("malformed message");
    const auto& name = message[0].get_ref<const std::string&>();

    const auto found = cmdMap_.find(name);
    // The logout command is handled here only while no living owner has registered for it.
    if (found == cmdMap_.end() || !found->second.owner) {
        return name == FORCE_FACEBOOK_LOGOUT ? showKickedOut() : log::d("unhandle cmd ", name);
    }
    // A copy, because a handler may replace itself.
    const auto handler = found->second.call;
    // Stands in for the data of a command sent by name alone, and must outlive the handler's call.
    const Json absent;
    try {
        handler(Field(message.size() > 1 ? message[1] : absent));
    } catch (const Malformed& fault) {
        log::i("malformed cmd ", name, fault.what());
    }
}

void Socket::changeState(MessageType type) {
    // The state is set before the listeners run, so one that hears of an open can send at once.
    if (type == MessageType::socket_open) {
        state_ = SocketSTATE::connected;
    } else if (type == MessageType::socket_error || type == MessageType::socket_close) {
        state_ = SocketSTATE::close;
    } else {
        log::i("unknow message type", static_cast<int>(type));
    }
    log::d("type, data", static_cast<int>(type));
    // The loop runs over a copy, because a listener may register another. The owner is tested just
    // before each call, since an earlier listener may have destroyed it.
    for (const auto& delegate : std::vector(delegates_)) {
        if (delegate.owner) delegate.call(type);
    }
}

}  // namespace valtoria
