#pragma once

#include <ostream>

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "tests/support/Robot.h"

namespace valtoria {

namespace themeId {
enum : int {  // NOLINT(performance-enum-size): theme ids are ints wherever they go
    Dragon,
    Magic,
    Oldemark,
    Gorilla,
    TigerKing,
    Greece,
    Medusa,
    Buffalo,
    Aladdin,
    Goddess,
    Long,
    Egypt,
    Troy = 13,
    Knight,
    Buffalo2,
    Kitty,
    Paris,
    Thor,
    Haunted,
    India,
    Panda,
    Aliens,
    Dreams,
    Oz = 25,
    Hawaii,
    Red,
    Vikings,
    Moon,
    Gold,
    Pirates,
    Eclipse,
    Carnival,
    Frog,
    Ninja,
    Sevens,
    Mermaid,
    Temple,
};
}

Json toJson(const Board& board);
void PrintTo(const Symbol& symbol, std::ostream* out);
void PrintTo(const Board& board, std::ostream* out);

/// A Game whose well-off player sits at a machine, ready to spin. Unless a test asks for more, the server sends one
/// result a batch, so that the next one queued is the next one played.
class Table : public Game {
public:
    static GameOptions defaults() { return {.level = 100, .batchSize = 1}; }
    /// The same, drawn on this renderer.
    static GameOptions drawnOn(Renderer& renderer) {
        GameOptions options = defaults();
        options.renderer = &renderer;
        return options;
    }

    explicit Table(int themeId, GameOptions options = defaults());

    /// Asks for the machine's scene anew, or another's, as a tap in the lobby does, and runs until it shows with its
    /// loading view over it. What showed stays for a frame or two, until the renderer holds the view's pictures.
    void open(std::optional<int> themeId = {});
    /// Opens the machine anew, or another, and runs until the loading view has gone.
    void enter(std::optional<int> themeId = {});
    /// Ends the game without warning, starts it again and opens the machine.
    void restartAndEnter();

    ThemeControl& ctl() const;
    Theme& theme() const { return *ctl().theme; }
    Coins coins() const { return User::getInstance().coins; }
    /// The keys of the cells in the window.
    Board shown() const;

    /// Has the server send this board next, with these further keys. Without `win_lines` it evaluates the lines itself.
    void queue(const Board& board, Json keys = Json::object());
    /// A board of ordinary symbols on which no line wins.
    Board blank() const;
    /// The same with some cells set.
    Board blankWith(std::initializer_list<std::pair<CellRef, Symbol>> cells) const;

    void spin() { tapWhenReady("spin"); }
    /// Runs until the spin's result has been accepted, and until a reel has landed on it.
    void awaitResult();
    Seconds awaitLanding(int reel = kReels);
    /// Spins and runs until every reel has landed: the result pipeline has just begun.
    void spinToLanding();
    /// Runs, without a tap, until the spin is over. Gives the time that took.
    Seconds awaitEnd();
    /// Has the robot play until the machine is at rest, and throws unless game and ledger then agree.
    void playToRest();
    void spinToRest();

    Robot robot;

private:
    int themeId_;
};

}  // namespace valtoria
