#pragma once

#include "src/Controllers/bonus/BonusBaseControl.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The start and result panels of a pick game. Its layout holds them as the children tagged 1 and 2 of one node, each
/// with a child "button". A machine's class describes the layout, and fills in the numbers in `fill`.
class BonusBaseDialog : public CCSNode {
public:
    static constexpr Seconds kExitDuration = 0.2s;

    /// Its layout is the machine's `BonusLayouts::dialog`.
    struct Look {
        /// The node that holds the panels; empty for the layout's root.
        std::string_view root = "tuo";
        FrameRange startFrames;
        /// Without them the start panel is hidden at once.
        std::optional<FrameRange> startOutFrames;
        FrameRange resultFrames;
        /// Without them the dialog fades out.
        std::optional<FrameRange> exitFrames;
    };

    void ctor(BonusBaseControl& control, const Look& look);

    /// `value` is the number of picks on the start panel, and the win on the result panel.
    virtual void show(BonusPanel panel, Coins value);
    virtual void exit();

protected:
    virtual void fill(BonusPanel which, Node& panel, Coins value) = 0;

    /// Hides a number, to fade it in after `delay`.
    static void fadeInLate(Node& number, Seconds delay);
    static int digitsOf(Coins amount);

    Handle<BonusBaseControl> ctl;

private:
    Handle<Node> findPanel(BonusPanel which);
    void onButton(BonusPanel which, Button& button);

    Look look_;
};

}  // namespace valtoria
