#pragma once

#include <optional>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

class LobbyFooterControl;
class RollingLabel;

enum class BonusStatus { idle, waiting, ready, megaWaiting, megaReady };

/// The bar along the bottom of the lobby: the free-bonus panel between the buttons for tournaments, gifts and leaders.
class LobbyFooter : public CCSNode {
public:
    /// Becomes the controller's bar. It waits below the screen until `showEnterAnimation`.
    void ctor(LobbyFooterControl& ctl);

    void showEnterAnimation();

    /// `bars` is how many progress bars a countdown lights.
    void setBonusStatus(BonusStatus status, int bars = 0);
    void setBonusTouchable(bool touchable);
    void setBonusTime(std::string_view text);

    /// With a `spin` interval the ones digit of a new label spins, until the number is set again or `stopRoll`.
    void setCoins(Coins amount, Seconds spin = 0s);
    /// Counts the amount down by ten.
    void rollCoins(Seconds interval);
    void stopRoll();

    /// 0 removes the badge.
    void showGiftNumber(int count);

    // Effects (LobbyFooterEffects.cpp)

    /// Gives the time that the coins in the air still need to land.
    Seconds stopJumpingCoins();
    void showVideo();
    void hideVideo();

protected:
    void loadControls() override;
    void addCCSNodeEventListener() override {}
    void onExit() override;

private:
    void showPart(std::string_view name, bool shown);
    Handle<RollingLabel> coinsLabel() const;

    void patrol();
    void sweepPanel(Seconds duration);
    void showJumpingCoins();
    void showMegaBonusAnimation();
    void removeMegaBonusAnimation();

    Handle<LobbyFooterControl> ctl_;
    Handle<Button> midPanel_;
    /// The moment of the last burst of jumping coins.
    std::optional<Seconds> jumpStartTime_;
    bool jumpsEnd_ = false;
};

}  // namespace valtoria
