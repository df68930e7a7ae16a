/*
 * Takes messages and ticks, and runs each handler or tick hook inside `transact`, which saves its
 * changes or undoes them. Handlers don't send: they append to `outbox_`, which `receive` and
 * `tick` empty into their return value. Before a login only "login" itself is run, while an entry
 * is kept until the login has succeeded.
 */
#include "server/Server.h"

#include <utility>

#include <fmt/format.h>

#include "server/Feature.h"
#include "server/play/Play.h"
#include "server/slots/Catalog.h"

namespace server {
namespace {

/// A client that reconnects in a machine sends its entry and its login in either order.
bool isEntry(std::string_view command) {
    return command == "enter_theme" || command == "enter_tournament_theme" || command == "collect_gift_freespin";
}

// Stored once for each name given to `nextId`, with `kWorld` as the owner.
struct Counter {
    static constexpr std::string_view kKey = "counter";
    std::int64_t last = 0;
};
SERVER_STORED(Counter, last)

}  // namespace

Server::Server(Options options)
    : options_{std::move(options)},
      catalog_{options_.catalog ? *options_.catalog : Catalog::builtIn()},
      store_{options_.database},
      random_{options_.seed} {
    // Features are made last, so their constructors can already use `play()` and add routes.
    play_ = std::make_unique<Play>(*this);
    features_ = makeFeatures(*this);
}

Server::~Server() = default;

ConnectionId Server::connect() {
    // Ids start at 1 and aren't reused after a disconnect.
    const ConnectionId connection = ++lastConnection_;
    sessions_[connection].connection = connection;
    return connection;
}

void Server::disconnect(ConnectionId connection) {
    sessions_.erase(connection);
}

std::vector<Outgoing> Server::receive(ConnectionId connection, const Message& message, Time now) {
    const auto found = sessions_.find(connection);
    if (found == sessions_.end()) return {};
    Session& session = found->second;
    now_ = now;

    if (!handlers_.contains(message.command)) {
        log("dropped an unknown command");
    } else if (message.command == "login") {
        // Taken out first because a login starts the session afresh. If the login is refused, the
        // entry is gone too.
        const auto entry = std::exchange(session.earlyEntry, std::nullopt);
        dispatch(session, message);
        // A transaction of its own, so a refused entry leaves the login in place.
        if (entry && session.account != kNoAccount) dispatch(session, *entry);
    } else if (session.account != kNoAccount) {
        dispatch(session, message);
    } else if (isEntry(message.command)) {
        session.earlyEntry = message;
    } else {
        log(fmt::format("dropped {}: not logged in", message.command));
    }
    return std::exchange(outbox_, {});
}

std::vector<Outgoing> Server::tick(Time now) {
    // Time counts whole seconds, so further calls within the same second end here. Testing for
    // equality lets ticks go on after the clock jumps back.
    if (std::exchange(lastTick_, now) == now) return {};
    now_ = now;
    for (auto& entry : sessions_) {
        Session& session = entry.second;
        // One transaction per session: a refusal undoes only that session's tick.
        if (session.inLobby) transact("a tick", [&] { notify(&Feature::onTick, session); });
    }
    return std::exchange(outbox_, {});
}

void Server::dispatch(Session& session, const Message& message) {
    // `at` finds the handler because `receive` checks the command before it dispatches or keeps a
    // message.
    transact(message.command, [&] { handlers_.at(message.command)(session, message.data); });
}

// `work` must not add or remove connections, as the undo looks up each session in the copy. Store,
// outbox and sessions are undone; `random_` and `script_` are not.
void Server::transact(std::string_view what, const std::function<void()>& work) {
    const auto sessionsBefore = sessions_;
    const std::size_t sentBefore = outbox_.size();
    const auto undo = [&](std::string_view reason) {
        store_.revert();
        outbox_.resize(sentBefore);
        // Assigns in place, so the references to sessions that callers hold stay valid.
        for (auto& [connection, session] : sessions_) session = sessionsBefore.at(connection);
        log(fmt::format("dropped {}: {}", what, reason));
    };
    try {
        work();
        // Inside the `try`, so a failed save also undoes the sessions and the outbox.
        store_.save();
    } catch (const Refused& refusal) {
        undo(refusal.what());
    } catch (const Json::exception& error) {
        undo(fmt::format("malformed data (JSON error {})", error.id));  // its text could quote a secret
    } catch (const std::exception& error) {
        undo(error.what());
        // Anything other than a refusal or a JSON error still reaches the caller, after the undo.
        throw;
    }
}

void Server::route(std::string command, Handler handler) {
    if (handlers_.contains(command)) throw std::logic_error{"two handlers for " + command};
    handlers_.emplace(std::move(command), std::move(handler));
}

void Server::reply(const Session& session, std::string command, Json data) {
    outbox_.push_back({session.connection, {std::move(command), std::move(data)}});
}

void Server::replyAndClose(const Session& session, std::string command, Json data) {
    reply(session, std::move(command), std::move(data));
    outbox_.back().thenClose = true;
}

// Sent at once in the lobby, held between login and lobby, and dropped without a login.
void Server::push(Session& session, std::string command, Json data) {
    if (session.inLobby) {
        reply(session, std::move(command), std::move(data));
    } else if (session.account != kNoAccount) {
        session.heldPushes.push_back({std::move(command), std::move(data)});
    }
}

// Call it after queueing the lobby reply, since held messages go straight to the outbox, oldest
// first.
void Server::releasePushes(Session& session) {
    session.inLobby = true;
    for (Message& held : std::exchange(session.heldPushes, {})) reply(session, held.command, std::move(held.data));
}

std::int64_t Server::nextId(std::string_view name) {
    // The first id is 1. The increment belongs to the current transaction and is undone with it.
    return ++store_.edit<Counter>(kWorld, name).last;
}

void Server::log(std::string_view text) const {
    if (options_.log) options_.log(text);
}

}  // namespace server
