#pragma once

#include "src/Controllers/events/SaleEventControl.h"

namespace valtoria {

/// The sale that ends with a reward, which is collected in the lobby.
class EventControl5 : public SaleEventControl {
public:
    static constexpr int kId = 5;

    static EventControl5& getInstance();
    EventControl5() : SaleEventControl(kId) {}

    void handleLogin(const EventRecord& record) override;
    bool tryShowEventStart(const Callback& continuation) override;
    void handleEvent(const EventRecord& record, Callback continuation) override;
    void handleEventStart(const EventRecord& record, Callback continuation) override;
    void handleEventStop(const EventRecord& record, Callback continuation) override;
    void onEnterLobby() override;

    /// The player has taken the reward.
    void onCollected();

private:
    void showEventStart(const EventRecord& record, Callback continuation);
    void showCollect(const EventRecord& record);

    /// Waits for the next lobby entry.
    std::optional<EventRecord> reward_;
};

}  // namespace valtoria
