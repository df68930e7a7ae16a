#pragma once

#include <gmock/gmock.h>

#include "server/Core.h"

namespace server {

inline constexpr int kLong = 10;

/// A core on a virtual clock, with everything that it has sent.
struct TestServer {
    explicit TestServer(Options options = {}) : core{std::move(options)} {}

    void take(const std::vector<Outgoing>& messages) { sent.insert(sent.end(), messages.begin(), messages.end()); }

    /// Lets time pass in one step, and ticks.
    void advance(std::chrono::seconds time) { take(core.tick(now += time)); }

    Core core;
    Time now{std::chrono::seconds{1'800'000'000}};
    std::vector<Outgoing> sent;
};

/// One connection that speaks the protocol by hand.
class Client {
public:
    explicit Client(TestServer& server) : server_{server}, connection_{server.core.connect()} {}
    ~Client() { server_.core.disconnect(connection_); }
    Client(const Client&) = delete;

    /// The data of the reply; null when there is none.
    Json send(const std::string& command, Json data = Json::object()) {
        const std::size_t before = received(command).size();
        server_.take(server_.core.receive(connection_, {command, std::move(data)}, server_.now));
        const auto replies = received(command);
        return replies.size() > before ? replies.back() : Json{};
    }

    /// Logs in as a guest and asks for the lobby; gives the login reply.
    Json logIn(Json request = {{"duid", "device"}}) {
        Json reply = send("login", std::move(request));
        send("enter_lobby");
        return reply;
    }

    Json enter(int machine = kLong) { return send("enter_theme", {{"theme_id", machine}}); }

    Json batch(Coins bet = 10, int lines = 50, Json request = Json::object()) {
        request.update({{"count", 3}, {"bet", bet}, {"lines", lines}});
        return send("batch_spin", std::move(request)).at("list");
    }

    void acknowledge(const Json& result) { send("batch_spin_once", {{"spin_index", result.at("spin_index")}}); }

    /// Plays the first result of a new batch.
    Json spin(Coins bet = 10, int lines = 50, Json request = Json::object()) {
        Json result = batch(bet, lines, std::move(request)).at(0);
        acknowledge(result);
        return result;
    }

    /// The data of every message of this name so far.
    std::vector<Json> received(std::string_view command) const {
        std::vector<Json> found;
        for (const Outgoing& out : server_.sent) {
            if (out.connection == connection_ && out.message.command == command) found.push_back(out.message.data);
        }
        return found;
    }

private:
    TestServer& server_;
    ConnectionId connection_;
};

/// An exact result on four rows that wins nothing on its lines, with these keys added.
inline Json exactResult(const Json& keys = Json::object()) {
    Json result = Json::parse(R"({"item_list": [[3,3,3,3], [4,4,4,4], [5,5,5,5], [6,6,6,6], [7,7,7,7]]})");
    result.update(keys);
    return result;
}

}  // namespace server
