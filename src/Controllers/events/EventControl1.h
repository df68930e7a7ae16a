#pragma once

#include "src/Controllers/events/EventControlInterface.h"

namespace valtoria {

class EventIcon1;

/// The level coin event: one level-up starts a countdown, and a later one that comes in time wins the pool.
class EventControl1 : public EventControlInterface {
public:
    static constexpr int kId = 1;
    /// The `type` of a record whose pool is won.
    static constexpr int kWon = 1;

    EventControl1() : EventControlInterface(kId) {}

    void handleEvent(const EventRecord& record, Callback continuation) override;
    void handleEventStart(const EventRecord& record, Callback continuation) override;
    void handleEventStop(const EventRecord& record, Callback continuation) override;
    void onEnterLobby() override { showIcon(); }
    void onEnterTheme() override { showIcon(); }
    void onExitLobby() override { forgetIcon(); }
    void onExitTheme() override { forgetIcon(); }

    /// The countdown dialog or the collect dialog, by the record's type.
    void showDialog(const EventRecord& record, Callback continuation = {});
    /// Removes the record and its icon.
    void endEvent();

private:
    static bool canShow(const EventRecord& record);
    void showIcon();
    void hideIcon();
    void forgetIcon();

    Handle<EventIcon1> icon_;
    /// The icon's slot in this scene's column of icons, which a later icon takes over.
    std::optional<int> slot_;
};

}  // namespace valtoria
