#pragma once

#include "tests/support/Game.h"

namespace valtoria {

/// What a player who knows nothing of the game would tap on `screen`: the things that can be tapped, but for the
/// header, footer and such, and of those only the buttons that lead back to the game when there are any.
std::vector<Handle<Node>> tapTargets(const Screen& screen);

/// A player who knows nothing of the machines' features, and only taps what is on the screen.
class Robot {
public:
    Robot(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// From the start view or the lobby: logs in, deals with the lobby's dialogs, pages to the machine and opens it.
    void walkTo(int themeId);
    /// The same to a running tournament, by way of the tournament lobby.
    void walkToTournament(std::int64_t id);
    /// In a tournament that is about to end: waits for that, leaves for the tournament lobby and claims what it is
    /// paid.
    void sitOutTournament();

    /// The machine waits for a paid spin, and nothing lies over its buttons.
    bool isAtRest() const;

    /// Closes dialogs, picks and waits until the machine is at rest. Throws a Failure when the game stalls.
    void playToRest();

    /// At rest: how the balance, the experience, a tournament's stars or the reels differ from what the server says;
    /// empty if they agree.
    std::string mismatch() const;

    /// The dialog or screen that takes the touches meant for the spin button, if any.
    Handle<Node> cover() const;

    /// Taps one thing that can be tapped, by preference a button that leads back to the game.
    void tapSomething();

    /// Called a few times a second while the robot plays.
    Callback onGlance;

private:
    /// Outside a machine: closes dialogs, and takes a step whenever there is none, until a machine is open.
    void walk(const std::string& goal, const Callback& step);

    Game& game_;
    Random random_;
};

}  // namespace valtoria
