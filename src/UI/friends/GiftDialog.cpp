/*
 * Switches one dialog between three tabs, each a header and a panel of which one pair is visible,
 * and passes taps on to the controller. setStatus picks the first tab and connects the controls;
 * show() then puts the dialog in the scene. index_ is the tab on view and decides what a header
 * tap, the back key and the notice do. The gift list is shared with the row code, which removes
 * gifts from it.
 */
#include "src/UI/friends/GiftDialog.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/TextField.h"
#include "src/Common/BackKey.h"
#include "src/Common/Music.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/UI/common/Scene.h"
#include "src/UI/friends/FriendList.h"

namespace valtoria {
namespace {

// Both arrays follow the order of Tab, which starts at 1, so header() and panel() subtract one.
constexpr std::array kHeaders{"tuo1/sendgifts", "tuo1/search", "tuo1/collectgift"};
constexpr std::array kPanels{"tuo1/sendgiftspanel", "tuo1/searchpanel", "tuo1/collectgiftspanel"};

constexpr FrameRange kOpening{0, 25};
// Starts on the frame where kOpening ends.
constexpr FrameRange kSwitching{25, 35};
constexpr FrameRange kClosing{30, 40};
constexpr int kDialogZ = 2;
constexpr int kPickerZ = 5;

// Where the two tabs are drawn in a header.
constexpr float kSendTabRight = 184;
constexpr float kCollectTabLeft = 200;
constexpr float kCollectTabRight = 425;

constexpr Vec2 kFriendListAt{0, 108};
constexpr Rect kPickerWindow{{50, 64}, {700, 340}};

}  // namespace

void GiftDialog::ctor(GiftControl& ctl, GiftList gifts) {
    ctl_ = &ctl;
    gifts_ = std::move(gifts);
    CCSNode::ctor("gift/gift.csb");
}

void GiftDialog::loadControls() {
    sendBtn_ = panel(Tab::friends).child<Button>("send");
    text_ = panel(Tab::friends).child<TextField>("textField");
    notifyText_ = addLabel("tuo1/notice", 15, {}, {}, 24);
    notifyText_->setColor({120, 120, 120});
}

Node& GiftDialog::header(Tab tab) const {
    return *node->child(kHeaders[static_cast<int>(tab) - 1]);
}

Node& GiftDialog::panel(Tab tab) const {
    return *node->child(kPanels[static_cast<int>(tab) - 1]);
}

// Connects the controls on each call, and so adds a listener to both headers each time; it is
// meant for the start, while showTab and switchTo serve later changes.
void GiftDialog::setStatus(Tab status) {
    showTab(status);
    if (status == Tab::collect) {
        showGiftNumber(true);
        loadGifts();
    }
    connectControls();
}

void GiftDialog::connectControls() {
    addTouchEvent("tuo1/cha", [this] { goBack(); });
    listenToHeader(Tab::send);
    listenToHeader(Tab::collect);

    onClick("tuo1/sendgiftspanel/senfreecoins", [this] {
        ctl_->setGiftType(GiftType::coin);
        switchTo(Tab::friends);
    });
    onClick("tuo1/sendgiftspanel/sendfreespins", [this] { ctl_->invite(); });

    addTouchEvent(sendBtn_, [this] {
        // The ticks are read at the tap, and a tap during the closing frames sends nothing.
        if (!isHiding()) ctl_->sendByIndex(friendRoot_->ticked());
    });
    text_->onDismiss([this] { ctl_->setSearchText(text_->string()); });
    addTouchEvent("tuo1/searchpanel/cha1", [this] {
        text_->setString("");
        ctl_->setSearchText("");
    });

    onClick("tuo1/collectgiftspanel/wuliwu/sendgifts", [this] { showTab(Tab::send); });
    onClick("tuo1/collectgiftspanel/wuliwu/invitefriends", [this] { ctl_->invite(); });
}

void GiftDialog::listenToHeader(Tab tab) {
    // Tells whether a point lies on the tab that isn't raised. On the send tab, x = 300 does,
    // being between 200 and 425; on the collect tab, x = 100 does, being under 184. On the friends
    // tab no point counts.
    const auto isOnOtherTab = [this, tab](Vec2 point) {
        const float x = header(tab).toLocal(point).x;
        if (index_ == Tab::send) return x > kCollectTabLeft && x < kCollectTabRight;
        return index_ == Tab::collect && x < kSendTabRight;
    };
    TouchListener listener;
    listener.covers = isOnOtherTab;
    listener.ended = [this, isOnOtherTab](const Touch& touch) {
        // The finger may have slid off the tab since the touch began.
        if (!isOnOtherTab(touch.position)) return;
        kovi::playMusic("game2");
        showTab(index_ == Tab::send ? Tab::collect : Tab::send);
    };
    header(tab).addTouchListener(std::move(listener));
}

void GiftDialog::show() {
    showMask(0.25s);
    runTimeLine(kOpening);
    addToScene(kDialogZ);
    kovi::addKeyboardEvent(
        *this, [this] { goBack(); }, false);
}

void GiftDialog::showTab(Tab tab) {
    index_ = tab;
    for (const Tab each : {Tab::send, Tab::friends, Tab::collect}) {
        header(each).setVisible(each == tab);
        panel(each).setVisible(each == tab);
    }
    // Loaded on the first visit only, so the ticks survive going back to the send tab and
    // returning.
    if (tab == Tab::friends && !friendRoot_) loadFriends();
    if (tab == Tab::collect) {
        panel(tab).child("wuliwu")->setVisible(gifts_->empty());
        panel(tab).child("youliwu")->setVisible(!gifts_->empty());
    }
    refreshNotifyText();
}

void GiftDialog::switchTo(Tab tab) {
    runTimeLine(kSwitching);
    // The panels change partway through the switching frames, and the opening frames then bring
    // the new one in. The dialog may have begun to close in the meantime, in which case the tab
    // stays as it is.
    after(7_frames, [this, tab] {
        if (isHiding()) return;
        runTimeLine(kOpening);
        showTab(tab);
    });
}

void GiftDialog::refreshNotifyText() {
    std::string notice;
    // The collect tab with no gifts leaves the notice empty, which also hides its label below.
    if (index_ != Tab::collect) {
        notice = "ONLY 1 GIFT PER FRIEND EACH DAY";
    } else if (!gifts_->empty()) {
        notice = fmt::format("You can accept {} more coin gifts today.", ctl_->giftChanceToday());
    }
    notifyText_->setString(notice);
    setShown("tuo1/notice", !notice.empty());
}

void GiftDialog::loadFriends() {
    // The list is built once and then only reloaded, since its constructor also connects the
    // select-all button.
    if (!friendRoot_) {
        Node& holder = panel(Tab::friends);
        friendRoot_ = holder.add(create<FriendList>(holder.child<Button>("selectAll"), sendBtn_), kFriendListAt);
    }
    friendRoot_->load(ctl_->getCurrentFriends());
}

void GiftDialog::goBack() {
    // The close button and the back key both come here: the friends tab steps back to the send
    // tab, the others close the dialog.
    index_ == Tab::friends ? switchTo(Tab::send) : hide();
}

void GiftDialog::hide() {
    // When close() declines, the controller isn't told again.
    if (!close({.frames = kClosing})) return;
    ctl_->closeUI();
    if (giftRoot_) giftRoot_->setVisible(false);
}

void GiftDialog::selectTheme() {
    setVisible(false);
    // Added to the scene rather than to the dialog, which has just been made invisible and would
    // hide its children too. kPickerZ puts it above the dialog's layer.
    const auto overlay = kovi::scene()->add(create<ColorLayer>(Color{0, 0, 0, 160}), kPickerZ);
    overlay->setName("themePicker");
    overlay->addTouchListener({});
    overlay->add(create<Sprite>("gift/1.png"), kDesignCenter);
    const auto window = overlay->add(create<ClipNode>(kDesignSize));
    window->setClipRect(kPickerWindow);
    ctl_->selectTheme(*window);
}

}  // namespace valtoria
