#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "native/net/KOSocket.h"
#include "src/Common/Field.h"

namespace valtoria {

struct Message {
    std::string command;
    Json data;
};

/// The game's connection, which leads to the practice server in the same process, and a test's hand on that line.
/// Whatever comes from the server arrives on a later frame.
class ScriptedServer final : public native::KOSocket {
public:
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
};

}  // namespace valtoria
