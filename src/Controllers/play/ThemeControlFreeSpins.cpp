// ThemeControl: runs of free spins, and the dialogs that follow a spin one after another.

#include <nlohmann/json.hpp>

#include "src/Commands.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/play/LevelUps.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/SuperBigwinDialog.h"

namespace valtoria {
namespace {

// Used by announce() for a first award. When the time is up the dialog goes away by itself and the
// run starts without a tap.
constexpr Seconds kStartDialogTime = 5s;
constexpr Seconds kRetriggerDialogTime = 3s;
/// The opening board comes back while the run's total covers the reels.
constexpr Seconds kRestoreDelay = 1s;
/// In place of a theme id: the machine that is being played.
constexpr int kThisTheme = -1;

}  // namespace

// Pauses the pipeline: handleResult() isn't called again from here, the next spin comes from the
// dialog that announce() shows. endSpin() is therefore not reached on this path, so spinning is
// cleared here.
void ThemeControl::free_spins(SpinResult& result) {
    spinning = false;
    const Seconds wait = animateTriggers(kScatter);
    // takeAward() runs now, while the lambda is built, not after the wait. The key is gone and the
    // spins are counted before the trigger animations end, and the lambda needs no reference to
    // the result.
    kovi::later(wait, *this, [this, award = takeAward(result)] {
        if (award.isRetrigger) return announce(*create<FreeSpinDialog>(), {.more = award.spins});
        announce(*theme->getFreeSpinStartDialog(), {.freespin = award.spins,
                                                    .isDouble = theme->info().isFreeSpinDouble,
                                                    .multiple = theme->getFreespinMultiple().value_or(1)});
        theme->playMusic("s2");
    });
}

// Books the award. A set freewin marks a running series, so isRetrigger has to be read before
// freewin gets its 0. With 3 spins left and 250 won, a retrigger of 10 gives freespin 13 and
// leaves freewin at 250.
ThemeControl::Award ThemeControl::takeAward(SpinResult& result) {
    const Award award{std::exchange(result.free_spins, std::nullopt).value_or(0), freewin.has_value()};
    theme->loadMusic("s0");
    freespin += award.spins;
    freewin = freewin.value_or(0);
    outAuto();
    return award;
}

void ThemeControl::announce(FreeSpinDialogBase& dialog, FreeSpinDialogData data) {
    // Both the dialog's event and its timer call this. The copies share one flag, so whichever
    // comes first spins and the other does nothing.
    const Callback go = bound(*this, [this, gone = std::make_shared<bool>(false)] {
        if (!std::exchange(*gone, true)) spin();
    });
    dialog.after(data.more ? kRetriggerDialogTime : kStartDialogTime, [go, &dialog] {
        go();
        dialog.hide();
    });
    data.event = go;
    dialog.show(std::move(data));
}

void ThemeControl::enterFreeSpin() {
    // An empty freeItem_ stands for the first entry of a run, so this has to be read before the
    // block below fills it.
    theme->showFreeSpinNode(freespin, !freeItem_);
    if (!freeItem_) {
        theme->playMusic("s0");
        theme->spinLayer->updateFreeBack(true);
        // Keeps the opening board for restoreBoard(). No redraw is asked for, so only the theme's
        // item list changes and the cells keep their sprites.
        freeItem_ = theme->getRetsForFreespin();
        refreshFreeItem(freeItem_, false);
    }
    theme->enterFreeSpin();
}

// Does nothing without a board. winRet_ is dropped because its lines belong to the board being
// replaced.
void ThemeControl::refreshFreeItem(const std::optional<Board>& board, bool redraw) {
    if (!board) return;
    winRet_.reset();
    theme->clearAnimate();
    theme->cleanStatus(true);
    theme->setItemList(*board);
    if (!redraw) return;
    for (int reel = 1; reel <= theme->col; ++reel) {
        for (int row = 1; row <= theme->row; ++row) {
            const Symbol key = board->at(reel, row);
            // Empty symbols leave the cell as it is. The pointer is to the caller's board, which
            // in restoreBoard() is gone soon after the call.
            if (!key.isNone()) theme->updateCellSprite(theme->cellAt(reel, row), key, {reel, row, false, &*board});
        }
    }
}

// While spins are left nothing is collected, and setNextSpin() carries the run on. After the last
// one freewin tells a finished run, even one that won 0, from an ordinary spin.
void ThemeControl::finshSpin() {
    if (freespin > 0) return;
    freewin ? collectFreeSpin() : showLevelup();
}

// Queues what follows the run's summary. The stack is popped from the back, so steps are pushed in
// reverse: after the summary come the big win dialog if a tier is reached, then payFreeWin(), then
// the gift offer.
void ThemeControl::collectFreeSpin() {
    // The flag is set as it is tested, so a second call for the same result queues and pays
    // nothing.
    if (!rets || std::exchange(rets->is_free_spin_collected, true)) return;
    isCollecting_ = true;
    if (gift_freespin_) dialogCallbackStack_.emplace_back([this] { showGiftFreeSpinDialog(); });
    dialogCallbackStack_.emplace_back([this] { payFreeWin(); });
    const Coins won = freewin.value_or(0);
    if (const auto tier = freeSpinWinType(won, totalBet())) {
        dialogCallbackStack_.emplace_back([this, tier, total = won] {
            create<SuperBigwinDialog>(total, *tier, bound(*this, [this] { handleDialogCallback(); }))->show();
        });
    }
    outAuto();
    kovi::later(rets->total_win > 0 ? 1.5s : 0.5s, this, &ThemeControl::showRunTotal);
}

// The summary's event runs the first step queued by collectFreeSpin(). The board is put back on a
// timer of its own, whether or not the player has closed the dialog.
void ThemeControl::showRunTotal() {
    theme->stopMusic("s0");
    create<FreeSpinDialog>()->show({.coins = freewin.value_or(0),
                                    .multiple = theme->getFreespinMultiple().value_or(1),
                                    .event = bound(*this, [this] { handleDialogCallback(); })});
    theme->playMusic("s3");
    isRestorePending_ = true;
    kovi::later(kRestoreDelay, this, &ThemeControl::restoreBoard);
}

void ThemeControl::restoreBoard() {
    // A direct call may come before the timer. Cancelling first keeps the restore from running a
    // second time.
    kovi::cancel(this, &ThemeControl::restoreBoard);
    isRestorePending_ = false;
    theme->spinLayer->updateFreeBack(false);
    theme->hideFreeSpinNode();
    // Emptying freeItem_ lets the next run count as new in enterFreeSpin(). If no board was kept,
    // the theme is asked for one.
    const auto opening = std::exchange(freeItem_, std::nullopt);
    refreshFreeItem(opening ? opening : theme->getRetsForFreespin(), true);
}

// The wins of a run are only summed in freewin, so the player gets them here in one sum. Emptying
// freewin also ends the run for the code that tests it. showLevelup() then keeps the dialog chain
// going.
void ThemeControl::payFreeWin() {
    User::getInstance().addCoins(std::exchange(freewin, std::nullopt).value_or(0));
    isCollecting_ = false;
    enableButtons(true);
    showLevelup();
}

void ThemeControl::showGiftFreeSpinDialog() {
    // The gift may have gone since the step was queued. The chain has to move on all the same, or
    // the steps below it would wait.
    if (!gift_freespin_) return handleDialogCallback();
    const FreeSpinGift gift = *gift_freespin_;
    gift_freespin_.reset();
    // Accepting doesn't continue the chain: the buttons are locked and the request is sent. Only
    // the choice to keep the gift for later calls handleDialogCallback().
    const auto accept = [this, gift] {
        cleanCacheSpins();
        enableButtons(false);
        kovi::qelt().send(COLLECT_GIFT_FREESPIN, {{"theme_id", kThisTheme}, {"giftid", gift.giftid}});
    };
    const auto keep = [this] {
        GiftControl::getInstance().setForceRefresh(true);
        enableButtons(true);
        handleDialogCallback();
    };
    create<FreeSpinDialog>()->show(
        {.gift_freespin = gift.free_spins, .event_yes = bound(*this, accept), .event_later = bound(*this, keep)});
}

// Shows one record at a time, oldest first, and is its own callback until the queue is empty. Then
// it hands over to the dialog chain, so callers need not do so.
void ThemeControl::showLevelup() {
    if (levelup_.empty()) return handleDialogCallback();
    enableAuto(false);
    // Copied because pop_front() destroys the element. It leaves the queue before it is shown, so
    // the callback finds the next one.
    const LevelUpRecord record = levelup_.front();
    levelup_.pop_front();
    presentLevelUp(record, this, unlockBets, bound(*this, [this] { showLevelup(); }));
}

// Only stores the step. It runs from handleDialogCallback() once dialogCallbackStack_ is empty,
// the latest one first.
void ThemeControl::pushEventIntoStack(Callback step) {
    eventSteps_.push_back(std::move(step));
}

// Runs one step per call, so each step must see to it that this is called again when it is done.
// Dialog steps go before event steps.
void ThemeControl::handleDialogCallback() {
    std::vector<Callback>& stack = dialogCallbackStack_.empty() ? eventSteps_ : dialogCallbackStack_;
    if (stack.empty()) return;
    // Taken off the stack before it runs, since the step may push others or call this method
    // again.
    const Callback step = std::move(stack.back());
    stack.pop_back();
    step();
}

}  // namespace valtoria
