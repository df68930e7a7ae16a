#pragma once

#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/StripShape.h"

namespace valtoria {

/// A machine whose strips carry runs or tall symbols. A reel that holds its result waits until no group is passing,
/// takes the keys that lead into the result, lands, and goes on with those that lead out of it: no group is ever cut.
/// Every cell of a tall symbol shows the whole picture and keeps the result's key.
class ShapedTheme : public KitTheme {
public:
    /// All three must outlive the theme.
    void ctor(const ThemeInfo& description, const ThemeRules& rules, const StripShape& shape);

    Column getFrames(int reel, std::optional<int> picks = std::nullopt) override;
    bool checkColEnterStop(const Column& column, int reel) override;
    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override;
    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override;
    void cleanStatus(bool keepSounds) override;

    /// The piece of a tall symbol that a cell shows; 0 for none.
    int pieceOf(const ReelCell& cell) const;

protected:
    /// What one pick puts on the strip of a reel.
    virtual Column nextGroup(int reel);
    /// The same for a key picked from `keys`: its group by the shape's chance, else an ordinary symbol.
    Column groupOf(Symbol key);

    /// The piece that a row of a result column shows; 0 draws the cell as an ordinary one.
    virtual int pieceInResult(const Column& column, int reel, int cellRow);
    /// The key of the picture to draw for a tall symbol.
    virtual Symbol tallPicture(const TallSymbol& tall) const;
    /// The drawing order of a cell that shows a piece.
    virtual int pieceOrder(int /*piece*/) const { return 10; }

    /// Queues what must pass directly below a result. False when nothing has to, and the reel may land at once.
    virtual bool leadIn(const Column& column, int reel);
    /// Replaces a reel's queue with what must follow the result's top cell.
    virtual void reSetColCache(const Column& column, int reel);
    void setFillers(int reel, const Column& next);

    /// Repaints the two cells above a reel's window with the next keys of its strip.
    void refillAbove(int reel);
    /// Empties every queue and puts ordinary symbols above the window.
    void clearStrips();

private:
    struct Piece {
        const TallSymbol* tall = nullptr;
        int number = 0;
    };

    const TallSymbol* tallOf(Symbol resultKey) const;
    Piece stripPiece(Symbol key) const;
    Piece resultPiece(const Column& column, int reel, int cellRow);
    const Column& landingColumn(const Refill& refill) const;
    bool isGroupPassing(int reel) const;
    Symbol keyToDraw(Symbol key, Piece piece) const;
    void placePiece(ReelCell& cell, Piece piece);

    const StripShape* shape_ = nullptr;
    std::map<const ReelCell*, int> pieces_;
    /// By reel, for one spin: cleared to land; lead-in decided; where two tall pictures meet in a column full of them.
    std::set<int> colCheckedFlag_;
    std::set<int> colRetCheckedFlag_;
    std::map<int, int> tbColRandom_;
};

}  // namespace valtoria
