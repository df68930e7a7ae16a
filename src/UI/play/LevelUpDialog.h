#pragma once

#include "src/Model/LevelUpRecord.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Celebrates one level-up, and offers the theme that it unlocks.
class LevelUpDialog : public CCSNode {
public:
    /// Create it before the level-up is applied to the player: it remembers the old base bonus.
    void ctor();

    /// `callback` runs at most once, when the player goes on, and has to hide the dialog; without one the dialog
    /// hides itself. After an event's hand-over it runs when the dialog is long gone, so it must test its handle.
    void show(LevelUpRecord record, Callback callback = {});
    void hide() override;
    /// Runs `pay` when the dialog leaves with its scene before the player has gone on, such as under a tournament's
    /// end, unless a login has brought figures that include it since. A scene pushed over this one leaves it open; the
    /// payment must be one that is made at most once.
    void payIfLeftUnclaimed(Callback pay) { payIfLeft_ = std::move(pay); }

protected:
    void onExit() override;

private:
    bool unlocksTheme() const { return record_.level && record_.unlock_theme; }
    void showRewards(int level);
    void showShareOption(int level);
    void offerTheme(int themeId);
    void startGlow();
    void claim();
    void goOn();
    void flipToNewTheme();
    void handOverEvent();

    LevelUpRecord record_;
    Callback continuation_;
    Callback payIfLeft_;
    Coins oldBaseBonus_ = 0;
    Handle<Node> particle_;
    bool claimed_ = false;
    bool themeAnswered_ = false;
};

}  // namespace valtoria
