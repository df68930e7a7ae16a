/*
 * Takes the place of the game's socket: requests go straight into an in-process server core, and
 * what comes back waits in underWay_ until poll delivers it. On its way there, receive passes a
 * message through intercept, the edits for its command and a possible hold. Opening, closing and
 * refusal travel in the same queue, so the game hears of them in order with the messages. poll
 * also drives the clock and the connection attempts.
 */
#include "tests/support/ScriptedServer.h"

#include "tests/support/Failure.h"

namespace valtoria {

using native::MessageType;

constexpr engine::Seconds kRetryInterval{1};

ScriptedServer::ScriptedServer(server::Options options) : core_(std::move(options)) {}

std::vector<Json> ScriptedServer::sent(std::string_view command) const {
    std::vector<Json> found;
    for (const server::Message& message : sent_) {
        if (message.command == command) found.push_back(message.data);
    }
    return found;
}

int ScriptedServer::count(std::string_view command) const {
    return static_cast<int>(std::ranges::count(sent_, command, &server::Message::command));
}

Json ScriptedServer::lastSent(std::string_view command) const {
    const auto found = std::ranges::find(sent_.rbegin(), sent_.rend(), command, &server::Message::command);
    if (found == sent_.rend()) throw Failure(fmt::format("the game has not sent \"{}\"", command));
    return found->data;
}

Json ScriptedServer::lastReceived(std::string_view command) const {
    const auto found = lastReceived_.find(command);
    if (found == lastReceived_.end()) throw Failure(fmt::format("the game has not received \"{}\"", command));
    return found->second;
}

void ScriptedServer::forget() {
    sent_.clear();
    lastReceived_.clear();
}

// Joins the end of the queue directly, so intercept, edits and holds do not touch the message.
void ScriptedServer::push(std::string_view command, Json data) {
    if (!connection_) throw Failure(fmt::format("cannot push \"{}\": the game is not connected", command));
    underWay_.push_back({MessageType::socket_message, {std::string(command), std::move(data)}});
}

void ScriptedServer::answer(std::string_view command, std::function<Json(const Json&)> reply) {
    rule(command).answer = std::move(reply);
}

void ScriptedServer::ignore(std::string_view command) {
    rule(command).ignored = true;
}

void ScriptedServer::edit(std::string_view command, std::function<void(Json&)> change) {
    rule(command).edits.push_back(std::move(change));
}

void ScriptedServer::patch(std::string_view command, Json fields) {
    edit(command, [fields = std::move(fields)](Json& data) { data.merge_patch(fields); });
}

void ScriptedServer::hold(std::string_view command) {
    rule(command).holds = true;
}

void ScriptedServer::release(std::string_view command) {
    rule(command).holds = false;
    // The edits ran before the messages were held, so a plain push is enough and does not apply
    // them twice. The order of arrival is kept.
    for (Json& data : std::exchange(rule(command).held, {})) push(command, std::move(data));
}

void ScriptedServer::reset(std::string_view command) {
    rule(command) = {};
}

void ScriptedServer::cut() {
    isCut_ = true;
    drop();
}

void ScriptedServer::restore() {
    isCut_ = false;
    // Brings a pending attempt forward to the next poll. Before init there is none, and none is
    // started here.
    if (untilNextTry_) untilNextTry_ = engine::Seconds{0};
}

Json ScriptedServer::ask(server::ConnectionId other, std::string_view command, Json data) {
    auto outgoing = core_.receive(other, {std::string(command), std::move(data)}, time());
    Json reply;
    for (const server::Outgoing& item : outgoing) {
        if (item.connection == other && item.message.command == command) reply = item.message.data;
    }
    accept(std::move(outgoing));
    return reply;
}

void ScriptedServer::init(const std::string&, std::uint16_t) {
    untilNextTry_ = engine::Seconds{0};
}

void ScriptedServer::sendTable(const Json& message) {
    if (!connection_) return;
    const server::Message request{message.at(0), message.size() > 1 ? message[1] : Json()};
    // Recorded before the rules are looked at, so sent also lists requests that are ignored or
    // answered by a script.
    sent_.push_back(request);

    const Rule& script = rule(request.command);
    if (script.ignored) return;
    if (script.answer) return receive({request.command, script.answer(request.data)});
    accept(core_.receiveLine(*connection_, message.dump(), time()));
    // Counted after the replies are queued: with cutAfter(1) the server still handles this
    // request, but the cut loses its replies.
    countTowardsCut();
}

void ScriptedServer::countTowardsCut() {
    // After cutAfter(2) the first message leaves 1, and the second reaches 0 and cuts. The count
    // is cleared first, so the next connection is not cut as well.
    if (!untilCut_ || --*untilCut_ > 0) return;
    untilCut_.reset();
    cut();
}

void ScriptedServer::drop() {
    if (!connection_) return;
    // Only messages are lost. A pending change of the connection's state still reaches the game,
    // ahead of the close added next.
    std::erase_if(underWay_, [](const Event& event) { return event.type == MessageType::socket_message; });
    close();
}

void ScriptedServer::close() {
    if (const auto closing = std::exchange(connection_, std::nullopt)) core_.disconnect(*closing);
    // What was held belongs to the old connection and must not turn up on the next one. The rules
    // themselves stay.
    for (auto& [command, script] : rules_) script.held.clear();
    underWay_.push_back({MessageType::socket_close});
    untilNextTry_ = kRetryInterval;
}

void ScriptedServer::hangUp() {
    drop();
    // drop may have just queued a close and set a retry. Both have to go, as the handler is
    // emptied below and calling an empty std::function throws.
    underWay_.clear();
    untilNextTry_.reset();
    handler_ = {};
}

void ScriptedServer::poll(engine::Seconds elapsed) {
    clock_.advance(elapsed);
    accept(core_.tick(time()));
    if (untilNextTry_) {
        *untilNextTry_ -= elapsed;
        if (untilNextTry_->count() <= 0) tryToConnect();
    }

    // What the game sends meanwhile is answered on the next frame.
    for (auto due = underWay_.size(); due > 0 && !underWay_.empty(); --due) {
        // Taken off the queue before delivery, as the handler may send, drop or hang up and so
        // change the queue.
        Event event = std::move(underWay_.front());
        underWay_.pop_front();
        deliver(std::move(event));
    }
}

void ScriptedServer::tryToConnect() {
    if (isCut_) {
        untilNextTry_ = kRetryInterval;
    } else {
        untilNextTry_.reset();
        connection_ = core_.connect();
    }
    underWay_.push_back({isCut_ ? MessageType::socket_error : MessageType::socket_open});
}

void ScriptedServer::accept(std::vector<server::Outgoing> outgoing) {
    for (server::Outgoing& item : outgoing) {
        if (item.connection != connection_) continue;
        receive(std::move(item.message));
        // Closing after receive puts the close behind the parting message in the queue.
        // connection_ is then empty, so later items are skipped.
        if (item.thenClose) close();
    }
}

void ScriptedServer::receive(server::Message message) {
    if (intercept) intercept(message);
    // Looked up after intercept, which may have changed the command.
    Rule& script = rule(message.command);
    for (const auto& change : script.edits) change(message.data);
    if (script.holds) return script.held.push_back(std::move(message.data));
    push(message.command, std::move(message.data));
}

void ScriptedServer::deliver(Event event) {
    if (event.type != MessageType::socket_message) return handler_(event.type, Json());
    const Json message = Json::array({event.message.command, event.message.data});
    lastReceived_[event.message.command] = std::move(event.message.data);
    handler_(event.type, message);
    // Counted after the handler has run, so the game has dealt with the message by the time the
    // line is cut.
    countTowardsCut();
}

}  // namespace valtoria
