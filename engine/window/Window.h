#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/DisplayError.h"
#include "engine/render/Renderer.h"

namespace engine {

class Director;

/// The game's resizable window. The mouse is the finger and Escape the back key. A frame loop is:
///
///     while (window.dispatchEvents(director)) {
///         director.update(window.waitForFrame());
///         director.draw();
///         director.endFrame();
///     }
class Window {
public:
    /// Throws a DisplayError, whose text is meant for the player, when there is no display. Unless told otherwise, it
    /// readies the driver for every kind of draw before its first frame; without, it stays the window that the
    /// platform gives, to be measured against.
    explicit Window(const std::string& title, bool meetsEveryKindOfDraw = true);
    ~Window();

    Renderer& renderer();

    /// Hands the waiting input to the director. False once the player has closed the window.
    bool dispatchEvents(Director& director);

    /// Sleeps as far as the display's sync has not, and gives the time since the last call. After a stall that
    /// time is cut short, so that the game does not leap.
    Seconds waitForFrame();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
