#pragma once

#include "src/Common/Prelude.h"
#include "src/Model/Anticipate.h"
#include "src/Model/PayTable.h"

namespace valtoria {

class BonusAnimation;
class BonusBaseControl;
class BonusBaseDialog;
class BonusScene;

/// Numbered pictures, or frames of a sheet when the pattern starts with "#". `pattern` is a fmt pattern: "wild/{}.png".
struct FrameSet {
    std::string pattern;
    int count = 0;
    int first = 1;

    std::vector<std::string> names() const;
};

/// The layouts of a machine's pick game, in its "bonusgame/" folder. An empty name leaves that part without one.
struct BonusLayouts {
    std::string_view dialog = "dialog.csb";
    std::string_view scene = "bonusScene.csb";
    /// Of a pick's reveal, where the machine has one.
    std::string_view reveal = "itemAnimate.csb";
    /// The numbered bitmap fonts that its code writes with, beside the layouts' own, readied with them.
    std::vector<int> fonts;
    /// The machine's own bitmap fonts that its code writes with, by their path in its folder.
    std::vector<std::string_view> ownFonts;
};

/// The three classes that draw a machine's pick game (see `bonusTrio`).
struct BonusUI {
    Handle<BonusBaseDialog> (*dialog)(BonusBaseControl&) = nullptr;
    Handle<BonusScene> (*scene)(BonusBaseControl&) = nullptr;
    /// Absent when the pick screen reveals its items by itself.
    Handle<BonusAnimation> (*animation)(BonusScene&) = nullptr;
    BonusLayouts layouts;
};

/// What sets a machine apart in numbers alone. File names are relative to the machine's folder.
struct ThemeInfo {
    int id = 0;
    /// The ordinary symbols are 0 to `symbols` - 1.
    int symbols = 9;
    int rows = 3;
    int lines = 40;
    /// The further symbols that have a picture and pass by on the spinning reels.
    std::vector<Symbol> specialKeys{kWild, kScatter, kDiamond, kBonus};
    PayTable payTable = defaultPayTable();

    /// How far the side pictures overhang the screen's sides, and how far they hang below its top.
    Vec2 sideOffset{50, 36};
    /// Oversize symbols, whose pictures reach into the neighbouring cells.
    SymbolSet big_pic;
    /// Symbols that turn on a win line; the other ordinary ones pulse.
    SymbolSet orbitSet{0, 1};
    /// The reels take extra steps before they land, so that a stack can slide in ahead of the result.
    bool isStacked = false;

    ScanRules scan;
    AnticipationRule anticipation = Anticipate::afterTwoOfAKind();
    /// The free-spin start dialog says that wins are doubled.
    bool isFreeSpinDouble = false;
    std::optional<BonusUI> bonusUI;

    /// Sheets (without their endings) and numbered pictures to load in the background.
    std::vector<std::string> plistAnimate;
    std::vector<FrameSet> frameAnimate;
};

}  // namespace valtoria
