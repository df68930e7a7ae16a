#pragma once

#include "art/kit/machine/Machine.h"

/// The three layouts of a pick game, in the theme's "bonusgame/". Each call gives back nodes to add to.
namespace art::pick {

struct Dialog {
    std::string title = "Bonus Game";
    /// What the start page says.
    std::string rules;
    /// What stands over the start page's number; when empty, that page has no place for one.
    std::string countCaption = "PICKS";
    /// The pages open from frame 0 to `opened`, and close between the other two if those are given.
    int opened = 100;
    int closeFrom = 0;
    int closeTo = 0;
    /// Where each page's own origin lies on its panel: at `kNumberAt` for a game that puts its number on the page
    /// itself rather than under "numberParent".
    Point pageOrigin{};
    /// Where the game puts the number within "numberParent": the node stands that much before the well.
    Point numberAt{};
};

struct Pages {
    Node start;
    Node result;
};

/// Where a page's number belongs: its empty child "numberParent" stands there, less the dialog's `numberAt`.
inline constexpr Point kNumberAt{70, -26};

/// "dialog.csb": "tuo" holds the pages, tagged 1 and 2, each with "button" and "numberParent".
Pages dialog(const Machine& machine, const Dialog& look);

struct Board {
    /// What the player taps: about 90 points across for 12 items, 65 for 24.
    Picture item;
    /// The items' names; their tags count from 1.
    std::vector<std::string> names;
    int columns = 4;
    std::string prompt;
    /// Whether the bar has a place for the picks left.
    bool showsPicks = true;
    /// When given, the items hang under a node of this name and not under the root.
    std::string parent;
    std::string titleName = "title";
    std::string barName = "bar";
};

/// Where the bar has wells for the game's labels, 76 and 190 wide.
inline constexpr Point kPicksAt{112, 26};
inline constexpr Point kWinAt{694, 26};

/// "bonusScene.csb". Gives the root.
Node scene(const Machine& machine, const Board& board);
/// The names that a printf `pattern` gives the numbers from 1 to `count`.
std::vector<std::string> names(const std::string& pattern, int count);

/// The layout `name`: the item shakes and bursts at `center`, the opposite of the offset at which the game places it.
Node reveal(const Machine& machine, const std::string& name, const Picture& item, int frames,
            Point center = {100, 100});
/// "end.png", "2picks.png" and "all.png", about 100 points wide at the `scale` that the game shows them at.
void words(const Machine& machine, double scale = 1);

}  // namespace art::pick
