/*
 * Plays a start game's entry, arms its choice once, and on request holds, plays the exit and
 * closes.
 */
#include "src/Themes/kit/StartGame.h"

#include "src/UI/common/Scene.h"

namespace valtoria {

void read(const Field& field, StartGameValue& game) {
    const std::vector<Field> items = field["items"].items();
    if (items.empty()) field.reject("a game with an item");
    items.front().into(game.value);
}

void StartGame::ctor(Theme& machine, std::string_view layout, const Timing& timing, Callback done) {
    theme = &machine;
    timing_ = timing;
    event = bound(machine, std::move(done));
    CCSNode::ctor(machine.getPic(layout));
}

void StartGame::show() {
    after(runTimeLine(timing_.entry), [this] { arm(); });
    currentTimeLine->onEvent([this](const std::string&) { arm(); });
    kovi::scene()->addNode(*this);
}

void StartGame::arm() {
    // The frame event and the end of the entry frames both lead here. Whichever comes first arms
    // the game, and the flag makes the other do nothing.
    if (!std::exchange(armed_, true)) initEvent();
}

void StartGame::onEveExit() {
    after(timing_.hold, [this] {
        // Subclasses are told before closing begins, so their own effects can run alongside the
        // exit frames.
        onLeave(timing_.exit.duration());
        close({.frames = timing_.exit});
    });
}

}  // namespace valtoria
