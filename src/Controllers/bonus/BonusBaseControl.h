#pragma once

#include "src/Common/Prelude.h"
#include "src/Model/BonusGameRecord.h"

namespace valtoria {

class BonusBaseDialog;
class BonusScene;
class Theme;
class ThemeControl;
struct BonusUI;

enum class BonusPanel { start = 1, result };

/// Runs one pick game: start panel, pick screen, result panel, payment. The server has dealt the whole game in
/// advance. The spin controller keeps this alive until the next game.
class BonusBaseControl : public Tracked {
public:
    /// `callback` gets the win. Outside free spins it has been credited by then.
    void ctor(ThemeControl& control, BonusGameRecord record, std::function<void(Coins)> callback);

    void showStartDialog();
    void onDialogClick(BonusPanel panel, Node& button);
    void onBonusGameFinished(Coins win);

    /// Stores `data`, so that a game cut short can be resumed.
    void save() const;
    /// Tells the server that the game is over.
    void report(Coins win) const;
    /// Ends the game without a result panel, and without paying.
    void finishUnpaid();

    Theme& theme() const;
    /// The machine's three classes.
    const BonusUI& BonusUIList() const;
    /// Makes the dialog if there is none yet.
    BonusBaseDialog& getDialog();

    Handle<ThemeControl> themeCtl;
    /// Changed in place as the game is played.
    BonusGameRecord data;
    Handle<BonusBaseDialog> dialog;
    Handle<BonusScene> scene;

protected:
    void startBonusScene();
    void finish(Coins win);
    /// Whether the win goes to the total of a run of free spins, and not to the balance.
    virtual bool joinsFreeSpins() const;

private:
    void exit(Node& button);

    std::function<void(Coins)> callback_;
    Coins ret_ = 0;
    bool hasStartedScene_ = false;
    bool isHiding_ = false;
};

/// Where one of a machine's `BonusLayouts` lies; empty for an empty name.
std::string pickGameFile(const Theme& theme, std::string_view layout);
/// The files of its pick game's layouts, in the order that they show, and the fonts that its code writes with; none
/// without a pick game.
std::vector<std::string> pickGameFiles(const Theme& theme);

}  // namespace valtoria
