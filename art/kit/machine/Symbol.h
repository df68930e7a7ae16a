#pragma once

#include <optional>

#include "art/kit/Layout.h"
#include "art/kit/machine/Scenery.h"

namespace art {

/// What a symbol's figure stands on.
enum class Tile { Card, Medallion, Octagon, Shield, Arch, Burst, Glow };
/// How lettered symbols are written.
enum class Royals { Jewel, Script, Candy, Carved, Neon };

struct Symbol {
    std::string key;
    /// Plain letters ("A", "10") make a lettered symbol.
    Figure figure;
    Color color = color::kPurple;
    /// "w", "s" and "b" say WILD, SCATTER and BONUS unless this says otherwise.
    std::optional<std::string> caption;
    /// Unless given: a card for "w" and for tall symbols, a burst for "s", an octagon for "b", else the machine's.
    std::optional<Tile> tile;
    /// How many cells high it stands.
    int cells = 1;
    /// Reaches 12 points into the cells above and below.
    bool oversize = false;
};

/// What the symbols of one machine have in common.
struct SymbolStyle {
    Size cell;
    Tile tile = Tile::Card;
    Royals royals = Royals::Jewel;
    Fill trim = gold();
};

/// Why a symbol moves.
enum class Cue {
    /// A show of about three seconds that can loop.
    Win,
    /// One flash as it lands.
    Notify,
};

/// A symbol in layers of one size, so that they can move apart.
class SymbolArt {
public:
    SymbolArt(const Symbol& symbol, const SymbolStyle& look);

    Size size() const { return back_.size(); }
    Picture still() const;
    /// The frames cover the still when centred on it, and have a margin for their light.
    Frames frames(Cue cue, int count) const;
    /// The same show on a layout's timeline, centred on `at`.
    void stage(const Node& parent, Point at, Cue cue, int from, int to) const;

private:
    struct Show;
    static Show showFor(Cue cue);
    void layOutTall(const Figure& figure, const std::string& caption);
    Picture aura() const;

    Color color_;
    Picture back_;
    Picture figure_;
    Picture caption_;
    /// From the centre.
    Point figureAt_;
    Point captionAt_;
};

}  // namespace art
