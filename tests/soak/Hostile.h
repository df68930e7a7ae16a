#pragma once

#include <map>

#include "tests/support/Robot.h"

namespace valtoria {

struct HostileReport {
    std::int64_t mutations = 0;
    /// The commands whose messages were spoiled, and how often.
    std::map<std::string, int> commands;
    std::vector<std::string> faults;
};

/// One run of the game against a server whose messages are spoiled, with a player who taps at random. Nothing that
/// arrives may crash the game, and once the server is sound again the game has to play.
class Hostile {
public:
    Hostile(int themeId, std::uint64_t seed, HostileReport& report);

    void run(int mutations);

private:
    void spoil(server::Message& message);
    void mutate(Json& data);
    void replayOldMessage();
    void actAtRandom();
    /// Has the server start a timed event at the next quiet spin, as it does after a pause.
    void makeEventDue();
    /// Logs in to the player's account from elsewhere, which throws the game out.
    void takeAccountElsewhere();
    /// Has another player ask the server something that the game may not have asked yet, and gives the game that
    /// reply, spoiled.
    void passOnAnotherReply();
    void recover();

    const int themeId_;
    Game game_;
    Random random_;
    HostileReport& report_;
    /// The latest real messages of each command.
    std::map<std::string, std::deque<Json>> seen_;
};

}  // namespace valtoria
