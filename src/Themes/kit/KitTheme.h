#pragma once

#include "src/Themes/init.h"
#include "src/Themes/kit/Placement.h"
#include "src/Themes/kit/SymbolShow.h"

namespace valtoria {

/// How the symbols of `ThemeInfo::big_pic` overlap their neighbours.
struct Oversize {
    /// Their drawing order is this less the row on the first board, and that less the landing index afterwards.
    int firstBoardZ = 10;
    int refillZ = 20;
    /// Fillers stay at 0.
    bool resultsOnly = false;
    /// Keeps a copy, at this order in the reel block, of one that stands directly below the window of a resting reel.
    std::optional<int> belowItemZ;
    bool dropsBelowItemsAfterFreeSpins = false;
};

/// The behaviour that most machines share, and that differs between them only in values.
struct ThemeRules {
    Placement placement;
    /// The lowest and highest symbol that may replace a banned one; absent, any ordinary symbol.
    std::optional<std::pair<int, int>> normalKeys;
    Oversize oversize;

    /// When the symbol lands while it can still make three, and when it has won its feature.
    SymbolShow scatterNotify;
    SymbolShow scatterWin;
    SymbolShow bonusNotify;
    SymbolShow bonusWin;
    /// On a win line.
    SymbolShow wild;
    /// Symbols whose own picture runs through these frames on a win line, in place of turning or pulsing.
    std::map<Symbol, FrameSet> symbolFrames;

    /// The player's stop empties the animation node.
    bool stopClearsAnimations = true;
    /// A raised pause before the next spin lasts only until that spin.
    bool resetsPause = true;
    /// A resumed run of free spins has no opening board; this keeps its first spin's board from standing in for one.
    bool resumesWithoutBoard = false;
};

/// The base of the game's machines: a Theme that follows a ThemeRules. See docs/adding-a-theme.md.
class KitTheme : public Theme {
public:
    /// Both must outlive the theme.
    void ctor(const ThemeInfo& description, const ThemeRules& rules);
    const ThemeRules& rules() const { return *rules_; }

    Symbol getNormalKey() override;
    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override;
    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override;
    void onReelStart(int reel) override;
    void cleanStatus(bool keepSounds) override;

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override;
    void runWildAction(Node& parent, int reel, int cellRow) override;
    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override;
    void clearNotifyAnimate() override;
    /// The layouts of the scatter and bonus shows that land with the free spins or the pick game, and of the wild's on
    /// a win line; and the free-spin dressing where a run begins.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override;

    void enterFreeSpin() override;
    void hideFreeSpinNode() override;
    std::optional<Board> getRetsForFreespin() override;

protected:
    /// For `layoutsShownBy`: the layout of a symbol's show and its mask, or its frames' first picture.
    void addFilesOf(const SymbolShow& show, std::vector<std::string>& files) const;
    /// Whether a wild may be shown on a win line of the result.
    static bool winsWithWild(const SpinResult& result);
    /// The key that a cell shows for the one it is offered.
    virtual Symbol firstBoardKey(Symbol key, int cellRow, int reel);
    virtual Symbol refillKey(Symbol key, const Refill& refill);
    /// A cell's drawing order within its reel.
    virtual int firstBoardOrder(Symbol key, int cellRow) const;
    virtual int refillOrder(Symbol key, const Refill& refill) const;

    /// Put the free-spin dressing on at a run's first spin, and take it off at the run's end.
    virtual void showFreeBack() {}
    virtual void hideFreeBack() {}
    /// The pictures that `showFreeBack`, or `updateReelFreeBack` of a run's first spin, put on by name.
    virtual std::vector<std::string> freeBackPictures() const { return {}; }
    /// Marks a node as dressing, which is removed after `hideFreeBack`.
    template <class T>
    Handle<T> asDressing(Handle<T> part) {
        dressing_.emplace_back(part);
        return part;
    }
    bool isEnteredFree() const { return isEnteredFree_; }

    /// Builds these layouts of the machine's folder once, undrawn and far to the right of the reels, one a frame from
    /// the next frame on, plays their first frames and drops them a second after this call: their files are then read
    /// and their pictures decoded before the layouts are first needed.
    void warmUp(std::initializer_list<std::string_view> layouts);

    /// Makes a copy of a symbol just below a reel's window, in place of an earlier one.
    virtual void keepBelowItem(Symbol key, int reel);
    void removeBelowItem(int reel);

    /// By reel.
    std::map<int, Handle<Sprite>> belowItem;

private:
    const ThemeRules* rules_ = nullptr;
    PlacementFilter filter_;
    std::vector<Handle<Node>> dressing_;
    bool isEnteredFree_ = false;
};

template <class Machine>
Handle<Theme> makeTheme() {
    return create<Machine>();
}

}  // namespace valtoria
