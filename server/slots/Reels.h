#pragma once

#include "server/slots/Board.h"
#include "server/slots/Settings.h"

namespace server {

/// Five endless strips, made of runs that are drawn by weight. A column is a window at a random place of its strip,
/// so a stack is whole unless an edge cuts it.
class Reels {
public:
    Reels() = default;
    /// From `weights`, `stacks`, `once` and `chained`; see docs/machines.md.
    explicit Reels(const Json& settings);

    /// Draws a new column; the reel to its left must stand already.
    void draw(Board& board, int reel, Random& random) const;

    bool has(Symbol symbol) const;

private:
    /// The one-byte symbol comes last: Clang 19, with both sanitizers on, lets padding after it spill into a number.
    struct Run {
        int length = 1;
        unsigned onceGroups = 0;  ///< A bit for each group of `once` that the symbol is in.
        Symbol symbol;
    };

    struct Strip {
        Weighted<Run> runs;
        Weighted<Run> runsByCell;  ///< Weighted by length too: the run in which a random cell lies.
    };

    void addSymbol(Symbol symbol, const Json& weight, Range lengths, unsigned onceGroups);
    bool tryDraw(Board& board, int reel, Random& random) const;

    std::array<Strip, kReels> strips_;
    std::vector<Symbol> symbols_;
    std::vector<Symbol> chained_;
};

}  // namespace server
