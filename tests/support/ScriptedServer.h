#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "native/net/KOSocket.h"
#include "server/Core.h"
#include "src/Common/Field.h"

namespace valtoria {

/// The wall clock that game and server share in a test.
class VirtualClock final : public engine::WallClock {
public:
    std::chrono::seconds now() const override { return kStart + std::chrono::floor<std::chrono::seconds>(elapsed_); }
    void advance(engine::Seconds time) { elapsed_ += std::chrono::ceil<std::chrono::nanoseconds>(time); }

private:
    /// A Monday, at noon.
    static constexpr std::chrono::seconds kStart{1'767'614'400};

    std::chrono::nanoseconds elapsed_{};
};

/// The game's connection, which leads to the practice server in the same process, and a test's hand on that line.
/// Whatever comes from the server arrives on a later frame.
class ScriptedServer final : public native::KOSocket {
public:
    explicit ScriptedServer(server::Options options);

    /// The practice server itself: its ledger, forced features, queued results.
    server::Core& core() { return core_; }
    VirtualClock& clock() { return clock_; }

    // What has crossed the line

    /// The data of each such command that the game has sent since the last `forget`.
    std::vector<Json> sent(std::string_view command) const;
    int count(std::string_view command) const;
    /// Both throw when there was none.
    Json lastSent(std::string_view command) const;
    Json lastReceived(std::string_view command) const;
    void forget();

    // Scripting. Each rule stands until `reset`.

    /// A message for the game, as if from the server.
    void push(std::string_view command, Json data = Json::object());
    /// Answers a command in the server's place, which then never hears of it.
    void answer(std::string_view command, std::function<Json(const Json& request)> reply);
    /// Loses the requests on their way, so that no reply comes.
    void ignore(std::string_view command);
    /// Changes what the server sends under that name.
    void edit(std::string_view command, std::function<void(Json& data)> change);
    /// Sets those fields of it; a null removes one.
    void patch(std::string_view command, Json fields);
    /// Keeps back what the server sends under that name, until `release` lets it through.
    void hold(std::string_view command);
    void release(std::string_view command);
    /// Ends the rules for a command. What was held back is lost.
    void reset(std::string_view command);

    /// Breaks the connection, losing what is under way, and refuses new ones until `restore`.
    void cut();
    void restore();
    /// Cuts the line once this many more messages have crossed it, either way.
    void cutAfter(int messages) { untilCut_ = messages; }
    bool isConnected() const { return connection_.has_value(); }

    /// Sees, and may change, whatever the server sends.
    std::function<void(server::Message&)> intercept;

    // Other players

    server::ConnectionId connectOther() { return core_.connect(); }
    /// Sends a command on such a connection and gives its reply at once; null when there is none.
    Json ask(server::ConnectionId other, std::string_view command, Json data = Json::object());

    // The game's end of the line

    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    void init(const std::string& host, std::uint16_t port) override;
    void sendTable(const Json& message) override;
    void drop() override;

    /// Lets time pass and delivers what is due.
    void poll(engine::Seconds elapsed);
    /// The game has ended.
    void hangUp();

private:
    struct Rule {
        std::function<Json(const Json&)> answer;
        bool ignored = false;
        std::vector<std::function<void(Json&)>> edits;
        bool holds = false;
        std::vector<Json> held;
    };

    /// A message, or a change of the connection's state.
    struct Event {
        native::MessageType type;
        server::Message message = {};
    };

    Rule& rule(std::string_view command) { return rules_[std::string(command)]; }
    server::Time time() const { return server::Time{clock_.now()}; }
    void tryToConnect();
    void close();
    void countTowardsCut();
    void accept(std::vector<server::Outgoing> outgoing);
    void receive(server::Message message);
    void deliver(Event event);

    server::Core core_;
    VirtualClock clock_;
    Handler handler_;
    std::optional<server::ConnectionId> connection_;
    /// Set while the game is waiting for a connection.
    std::optional<engine::Seconds> untilNextTry_;
    bool isCut_ = false;
    std::optional<int> untilCut_;
    std::deque<Event> underWay_;
    std::map<std::string, Rule> rules_;
    std::vector<server::Message> sent_;
    std::map<std::string, Json, std::less<>> lastReceived_;
};

}  // namespace valtoria
