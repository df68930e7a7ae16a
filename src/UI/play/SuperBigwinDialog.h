#pragma once

#include <optional>
#include <vector>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

enum class WinType { big = 1, mega, super, jackpot };

/// The tier that a free-spin total earns, if any.
std::optional<WinType> freeSpinWinType(Coins total, Coins totalBet);

/// Counts a large win up while it climbs through the titles of its tiers.
class SuperBigwinDialog : public CCSNode {
public:
    /// The amounts that a count-up of `duration` shows.
    static std::vector<Coins> countUpSteps(Coins coins, std::chrono::seconds duration);
    static std::string_view layoutOf(WinType winType);
    /// Its layout, and what its code shows by name beside it: the amount's font, the particles and the skip button.
    static std::vector<std::string> filesOf(WinType winType);

    /// `callback` runs once, after the dialog has gone.
    void ctor(Coins coins, WinType winType, Callback callback = {});

    /// Without a parent: on the scene's overlay layer, or else the scene.
    void show(Handle<Node> parent = {});
    void hide() override;

private:
    bool isJackpot() const { return winType_ == WinType::jackpot; }
    void buildUpper();
    void setStatus(int status);
    void allowSkip();
    void skip();
    void showParticle();
    void hideParticle();
    void updateLabel();
    void showFullAmount();
    void showWin();
    void endStage();
    void removeSkipButton();

    Coins coins_ = 0;
    WinType winType_ = WinType::big;
    Callback callback_;
    int status_ = 1;
    /// Lies over the header and the footer, and takes every touch.
    Handle<Node> upper_;
    Handle<Node> particleParent_;
    Handle<Label> label_;
    Handle<Button> skip_;
    bool canSkip_ = false;
};

}  // namespace valtoria
