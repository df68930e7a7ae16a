#pragma once

#include <optional>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The first of `freespin` (start), `more` (retrigger) and `gift_freespin` (gift) that is present chooses the form;
/// with none of them it is the summary.
struct FreeSpinDialogData {
    std::optional<int> freespin = {};
    std::optional<int> more = {};
    std::optional<int> gift_freespin = {};
    /// The summary's total.
    Coins coins = 0;
    /// Asks for the plain multiplier badge at the start.
    bool isDouble = false;
    int multiple = 1;
    /// Called once, after the closing frames. The gift form calls that of the button pressed in its place.
    Callback event = {};
    Callback event_yes = {};
    Callback event_later = {};
};

/// What the spin controller needs of a dialog that announces free spins; a theme may bring its own.
class FreeSpinDialogBase : public CCSNode {
public:
    virtual void show(FreeSpinDialogData data) = 0;
};

/// Free spins won, won again, received as a gift, or summed up.
class FreeSpinDialog : public FreeSpinDialogBase {
public:
    static constexpr std::string_view kLayout = "longfreespin/freespin.csb";

    void ctor();

    void show(FreeSpinDialogData data) override;
    void hide() override;

protected:
    void loadControls() override;

private:
    void showStart(const FreeSpinDialogData& data);
    void showRetrigger(int more);
    void showGift(const FreeSpinDialogData& data);
    void showSummary(const FreeSpinDialogData& data);
    void showOnly(std::string_view panel);
    void showBadge(int multiple);

    FrameRange closingFrames_{190, 210};
};

}  // namespace valtoria
