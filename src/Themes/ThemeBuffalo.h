#pragma once

#include "src/Themes/kit/KitTheme.h"

namespace valtoria {

/// Buffalo: the reels run in stacks of four, which go on into and out of the result. The stacks are made as the cells
/// are drawn, not in the reels' queues. The reduced edition has a variant of its own.
class ThemeBuffalo : public KitTheme {
public:
    void ctor();

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override;

protected:
    static ThemeInfo describe(SymbolSet oversize, std::vector<FrameSet> preloaded = {});

    Symbol firstBoardKey(Symbol key, int cellRow, int reel) override;
    Symbol refillKey(Symbol key, const Refill& refill) override;

private:
    struct Stack {
        Symbol key;
        /// The cells drawn of it so far.
        int cnt = 0;
    };
    struct FirstReel {
        /// The top row of the lower of its two stacks.
        int splitRow = 0;
        Symbol key;
    };

    /// By reel. A stack that a landing leaves unfinished goes on in the next spin.
    std::map<int, Stack> stackedItems_;
    std::map<int, FirstReel> initialPics_;
};

}  // namespace valtoria
