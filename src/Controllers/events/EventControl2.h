#pragma once

#include "src/Controllers/events/SaleEventControl.h"

namespace valtoria {

/// The store sale: the first purchase earns a bonus, which ends the event.
class EventControl2 : public SaleEventControl {
public:
    static constexpr int kId = 2;

    static EventControl2& getInstance();
    EventControl2() : SaleEventControl(kId) {}

    void handleEvent(const EventRecord& record, Callback continuation) override;
    void handleEventStart(const EventRecord& record, Callback continuation) override;
    void onEnterLobby() override;
    void onEnterTheme() override;
    void dealStoreShow(StoreDialog& store) override;
    void showEventStop() override;

    /// Offers a purchase's bonus, whether or not the event still runs.
    void showCollect(const EventRecord& reward);

private:
    void showEventStart(const EventRecord& record, Callback continuation);
    void changeHeaderBuyBtn();
    void recoverHeaderBuyBtn();
};

}  // namespace valtoria
