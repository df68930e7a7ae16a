#pragma once

#include "src/Themes/kit/KitTheme.h"

namespace valtoria {

inline constexpr Symbol kSecondWild{"v"};

/// A machine with two wilds and no scatter. The reels that each hold a wild, one after another from reel 1, stand in
/// the specials record as its scatters, at their highest wild; the chain is anticipated for as long as it holds.
class WildChainTheme : public KitTheme {
public:
    /// For `ThemeInfo::scan`.
    static ScanRules scanRules(bool sortsWinLines);

    void genSpecials() override;
    void setItemList(const Board& shown) override;
    bool checkSpeedUp(int reel) override;

private:
    void recordChain();
};

}  // namespace valtoria
