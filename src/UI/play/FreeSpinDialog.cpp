/*
 * Shows one of four forms from a single layout. `show` stores the callback, picks the form by
 * which count is present, and joins the scene; each form fills in its texts, wires the buttons it
 * has and starts its opening frames. `hide` closes with the frames chosen for that form. The badge
 * is separate from the panels and goes with the start and summary forms.
 */
#include "src/UI/play/FreeSpinDialog.h"

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace valtoria {
namespace {

constexpr std::string_view kStartPanel = "beituo/group1";
constexpr std::string_view kSummaryPanel = "beituo/group2";
constexpr std::string_view kGiftPanel = "beituo/group3";
constexpr std::string_view kRetriggerPanel = "beituo2";
constexpr std::string_view kBadge = "beituo/group4";
constexpr Seconds kTimeWithoutArt = 1s;

}  // namespace

void FreeSpinDialog::ctor() {
    setName("freeSpinDialog");
    CCSNode::ctor(kLayout);
}

void FreeSpinDialog::loadControls() {
    setShown(kBadge, false);
}

void FreeSpinDialog::show(FreeSpinDialogData data) {
    showMask();
    // Must come before the form is chosen, since the gift form puts its own callback in this
    // place.
    event = data.event;
    // Presence decides, not the number: a `freespin` of 0 still opens the start form.
    if (data.freespin) {
        showStart(data);
    } else if (data.more) {
        showRetrigger(*data.more);
    } else if (data.gift_freespin) {
        showGift(data);
    } else {
        showSummary(data);
    }
    addToScene();
    // The layout is downloaded at start and may not have come; without its buttons the game must still go on.
    if (!director().files().exists(csb)) after(kTimeWithoutArt, [this] { hide(); });
}

void FreeSpinDialog::hide() {
    if (!close({.frames = closingFrames_})) runTimeLine(closingFrames_);
}

void FreeSpinDialog::showStart(const FreeSpinDialogData& data) {
    showOnly(kStartPanel);
    setText("beituo/group1/cishu", std::to_string(data.freespin.value_or(0)));
    onClick("beituo/group1/start", [this] { hide(); });
    // Has to precede `showBadge`, or a false `isDouble` would hide the badge that a multiplier of
    // 2 or 5 has just put up.
    setShown(kBadge, data.isDouble);
    showBadge(data.multiple);
    runTimeLine({0, 160});
}

void FreeSpinDialog::showRetrigger(int more) {
    showOnly(kRetriggerPanel);
    // The other panels and the badge sit under this node, so hiding it clears them all.
    setShown("beituo", false);
    setText("beituo2/zi3", std::to_string(more));
    // This form has a shorter timeline of its own, so `hide` must not use the default range of 190
    // to 210.
    closingFrames_ = {45, 70};
    runTimeLine({0, 40});
}

void FreeSpinDialog::showGift(const FreeSpinDialogData& data) {
    showOnly(kGiftPanel);
    // Closing without a button, as happens when the layout is absent, counts as "later".
    event = data.event_later;
    addLabel("beituo/group3/wtsyfsgn", 13, std::to_string(data.gift_freespin.value_or(0)))->setScale(0.4F);
    const auto answerWith = [this](const Callback& answer) {
        // Copies the answer, because `data` is gone by the time a button is pressed.
        return [this, answer] {
            event = answer;
            hide();
        };
    };
    addTouchEvent("beituo/group3/yes", answerWith(data.event_yes));
    addTouchEvent("beituo/group3/later", answerWith(data.event_later));
    runTimeLine({0, 105});
}

void FreeSpinDialog::showSummary(const FreeSpinDialogData& data) {
    showOnly(kSummaryPanel);
    setText("beituo/group2/zi2", COIN_PARSER(data.coins));
    onClick("beituo/group2/collect", [this] { hide(); });
    showBadge(data.multiple);
    runTimeLine({0, 165});
}

void FreeSpinDialog::showOnly(std::string_view panel) {
    for (const auto each : {kStartPanel, kSummaryPanel, kGiftPanel, kRetriggerPanel}) setShown(each, each == panel);
}

void FreeSpinDialog::showBadge(int multiple) {
    // Other multipliers leave the badge as it is: with `isDouble` and a multiple of 1 it stays up
    // with the layout's own picture.
    if (multiple != 2 && multiple != 5) return;
    setShown(kBadge, true);
    node->child(kBadge)->child<Sprite>("1")->setPicture(multiple == 2 ? "longfreespin/1.png" : "longfreespin/3.png");
}

}  // namespace valtoria
