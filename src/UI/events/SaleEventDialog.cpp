/*
 * Runs a sale dialog either as an invitation that leads to the store or as a reward to collect,
 * and closes both through hide(). The inherited `event` is the continuation: hide() runs it,
 * unless goToStore has already handed it to the store.
 */
#include "src/UI/events/SaleEventDialog.h"

#include "src/UI/store/StoreDialog.h"

namespace valtoria {
namespace {

constexpr FrameRange kClosing{25, 40};
constexpr Seconds kLinger = 0.5s;
// Shorter than kLinger, so the store is due before the closing dialog is removed.
constexpr Seconds kStoreDelay = 0.3s;
constexpr int kAboveTheStore = 10;

}  // namespace

void SaleEventDialog::ctor(std::string_view layout, const EventRecord& record) {
    EventDialog::ctor(layout, "di", record);
}

void SaleEventDialog::showInvitation(std::string_view closeName, std::string_view buyName) {
    open(kOpening);
    closeButton_ = content_->child<Button>(closeName);
    closeOn(closeButton_);
    setMainButton(buyName, [this] { goToStore(); });
    countDown(0.5s);
}

void SaleEventDialog::goToStore() {
    // Emptying `event` here keeps the hide() below from running the continuation, which now
    // belongs to the store.
    after(kStoreDelay, [continuation = std::exchange(event, {})] {
        const auto store = create<StoreDialog>();
        store->show();
        store->callback = continuation;
    });
    hide();
}

void SaleEventDialog::showReward(Vec2 offset, Callback onCollected) {
    open(kOpening, kAboveTheStore);
    swallowBackKey();
    setMainButton("Button_1", [this, offset, onCollected = std::move(onCollected)] {
        mainButton_->setEnabled(false);
        payPool(offset);
        onCollected();
    });
}

void SaleEventDialog::hide() {
    if (!beginHiding()) return;
    mainButton_->setEnabled(false);
    // Null for a reward, which has no close button.
    if (closeButton_) closeButton_->setEnabled(false);
    node->stopAllActions();
    hideMask(runTimeLine(kClosing));
    after(kLinger, [this] { removeFromParent(); });
    if (const Callback continuation = std::exchange(event, {})) continuation();
}

}  // namespace valtoria
