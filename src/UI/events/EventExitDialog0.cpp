/*
 * Warns on the back key with the pool and the minutes left, in one dialog held through
 * CurrentWarning. A press from idle stores the record, which fill() reads, and starts the opening.
 * Once that has run its length, the next press closes the dialog.
 */
#include "src/UI/events/EventExitDialog0.h"

#include "src/App.h"
#include "src/Controllers/login/LoginControl.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 20};

struct CurrentWarning {
    Handle<EventExitDialog0> dialog;
};

}  // namespace

EventExitDialog0& EventExitDialog0::getInstance() {
    auto& warning = app().instance<CurrentWarning>();
    if (!warning.dialog) warning.dialog = create<EventExitDialog0>();
    return *warning.dialog;
}

void EventExitDialog0::ctor() {
    EventDialog::ctor("event/event0/exit/MainScene.csb", "tuo", {});
    addTouchEvent("tuo/Button_1", [] { LoginControl::getInstance().exitGame(); });
}

void EventExitDialog0::onBackSpace(const EventRecord& record) {
    if (status_ == Status::open) return hide();
    // A press while the frames still run is dropped, so the dialog is neither filled twice nor
    // closed half open.
    if (status_ == Status::opening) return;
    record_ = record;
    show();
}

void EventExitDialog0::fill() {
    if (content_->find("time")) setText("tuo/time", minutesLeft(record_))->setScale(0.85F);
    setText("tuo/pool", FONTS::commas(record_.pool));
    // Each type of pool has two captions; those of the other type go.
    content_->child(std::to_string(1 - record_.type))->setVisible(false);
    // Type 0 hides child "1" and caption "47"; type 1 hides "0" and "46".
    if (const auto caption = content_->find(std::to_string(47 - record_.type))) caption->setVisible(false);
}

void EventExitDialog0::show() {
    status_ = Status::opening;
    fill();
    open(kOpening);
    closeOn(content_->child<Button>("Button_2"));
    after(kOpening.duration(), [this] { status_ = Status::open; });
}

void EventExitDialog0::hide() {
    close({.frames = {40, 50}});
}

}  // namespace valtoria
