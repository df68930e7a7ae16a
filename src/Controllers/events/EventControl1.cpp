/*
 * Shows the countdown and the win of the level coin event, as a dialog and as an icon in the lobby
 * or the play scene. A running record is stored and its icon rebuilt; a won one ends the event and
 * lives on only in its dialog. Dialogs wait for the lobby after a login, and icons return on each
 * scene entry while the record can be shown.
 */
#include "src/Controllers/events/EventControl1.h"

#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/UI/events/EventDialog1.h"
#include "src/UI/events/EventIcon1.h"
#include "src/UI/lobby/LobbyMain.h"

namespace valtoria {
namespace {

struct IconColumn {
    Vec2 top;
    float step;
};

constexpr IconColumn kLobbyColumn{{720, 300}, 205};
constexpr IconColumn kThemeColumn{{710, 300}, 80};

}  // namespace

bool EventControl1::canShow(const EventRecord& record) {
    return hasKnownType(record) && hasArt("event/event1/dialog/0.csb");
}

void EventControl1::handleEvent(const EventRecord& record, Callback continuation) {
    // The caller is waiting for its continuation, so it has to run even when no dialog can open.
    if (!canShow(record)) return resume(continuation);
    record.type == kWon ? handleEventStop(record, std::move(continuation))
                        : handleEventStart(record, std::move(continuation));
}

void EventControl1::handleEventStart(const EventRecord& record, Callback continuation) {
    showDialog(setEvent(record), std::move(continuation));
    // The old icon must go first, as showIcon does nothing while one is held. slot_ survives, so
    // the new icon takes the same place.
    hideIcon();
    if (isAfterLogin()) showIcon();
}

void EventControl1::handleEventStop(const EventRecord& record, Callback continuation) {
    if (const auto playing = getThemeCtl()) {
        playing->enableAuto(false);
        playing->cleanCacheSpins();
    }
    endEvent();
    showDialog(record, std::move(continuation));
}

void EventControl1::showDialog(const EventRecord& record, Callback continuation) {
    if (!canShow(record)) return resume(continuation);
    EventControl::getInstance().whenAfterLogin(
        [=, this] { create<EventDialog1>(*this, record, continuation)->show(); });
}

void EventControl1::endEvent() {
    hideIcon();
    removeEvent();
}

void EventControl1::showIcon() {
    const auto record = getEvent();
    if (icon_ || !record || !canShow(*record)) return;
    // A won record has no countdown to run out, so its time is not checked.
    if (record->type != kWon && timeLeft(*record) <= 0s) return;

    const auto place = [&](auto& parent, IconColumn column) {
        if (!slot_) slot_ = parent.iconCnt++;
        // Slot 0 sits at the top and later ones go down. In the play scene slot 2 lies at y = 300
        // - 2 * 80 = 140.
        const Vec2 position = column.top - Vec2{0, column.step * static_cast<float>(*slot_)};
        icon_ = parent.add(create<EventIcon1>(*this, *record), position);
    };
    if (const auto playing = getThemeCtl()) {
        place(*playing->theme, kThemeColumn);
    } else if (const auto pages = LobbyThemeControl::getInstance().ui) {
        place(*pages, kLobbyColumn);
    }
}

void EventControl1::hideIcon() {
    if (const auto icon = std::exchange(icon_, nullptr)) icon->hide();
}

void EventControl1::forgetIcon() {
    // The icon goes with its scene. The slot is given up too, because the next scene counts its
    // own icons.
    icon_ = nullptr;
    slot_.reset();
}

}  // namespace valtoria
