/*
 * Ends a sale by polling its remaining time, and swaps the store's title picture while the sale is
 * on show.
 */
#include "src/Controllers/events/SaleEventControl.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "src/Common/TimerCallFunc.h"
#include "src/UI/store/StoreDialog.h"

namespace valtoria {

SaleEventControl::SaleEventControl(int id) : EventControlInterface(id), folder_(fmt::format("event/event{}/", id)) {}

bool SaleEventControl::isHasRes() const {
    return hasArt(art("dialog/MainScene.csb"));
}

bool SaleEventControl::isOnShow() const {
    return getRunningEvent() && isHasRes();
}

// Rearms itself until the event is gone, the art is missing or the time is up. The last case calls
// the virtual showEventStop, so a subclass can add to the ending.
void SaleEventControl::refreshTime() {
    if (!getEvent() || !isHasRes()) return;
    if (!getRunningEvent()) return showEventStop();
    kovi::later(1s, this, &SaleEventControl::refreshTime);
}

void SaleEventControl::dealStoreShow(StoreDialog& store) {
    if (isOnShow()) store.root->child<Sprite>("biaoti")->setPicture(art("res/storeTitle.png"));
}

}  // namespace valtoria
