/*
 * Builds the bar at the top of the screen and switches it between two roles, the lobby and a
 * theme. ctor loads the layout and lets the init and show methods hang their parts on it, so those
 * methods rely on layout_, buy and lobby being set. After that, enterLobby or enterTheme sets
 * isLobby_, places the bar, calls refresh to dress the shared button for the role, and gives that
 * button its tap. The remaining methods show values that callers pass in, in labels made here.
 */
#include "src/UI/play/Header.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/settings/SettingControl.h"
#include "src/Model/User.h"
#include "src/UI/common/Widget.h"
#include "src/UI/lobby/VIPDialog.h"
#include "src/UI/settings/SettingDialog.h"
#include "src/UI/store/StoreDialog.h"

namespace valtoria {
namespace {

// The bar is placed by its lower edge: at the design height it lies just above the screen, and 57
// lower it is fully in view.
constexpr float kHeight = 57;
/// The balance reaches from the left edge to here.
constexpr float kBalanceEnd = 150;
/// The middle of the medal on the VIP button.
constexpr Vec2 kVipMedal{77, 19};
/// Where the gain of VIP points begins to rise: across the bar, in the gap that the layout leaves between the settings
/// button and the VIP button.
constexpr Vec2 kVipDeltaStart{650, 10};

}  // namespace

void Header::ctor() {
    setName("header");
    director().textures().addSheet("header/header.plist");
    layout_ = add(create<Layout>("header/header.csb"));
    buy = layout_->child<Button>("buy_btn");
    buy->setPressedScale(0.9F);
    lobby = layout_->child<Button>("lobby");
    vipLabel_ = lobby->add(FONTS::create(7, {}, 12), kVipMedal, 1);
    vipLabel_->setName("vipLevel");

    Node& levelArea = *layout_->child("expPanel");
    initCoins();
    initExp(levelArea);
    showBuyEffect();
    showCoinsEffect();
    initEvent();
    addEventToExp(levelArea);
    loadPics();
}

void Header::initEvent() {
    const Callback openStore = Widget::withClickSound([] { create<StoreDialog>()->show(); });
    buy->onTap(openStore);
    // The sparkles hide while a finger is down. A cancelled touch must bring them back as well, or
    // they would stay hidden after it.
    buy->onTouch([this](TouchPhase phase) {
        buyEffects_->setVisible(phase == TouchPhase::ended || phase == TouchPhase::cancelled);
    });
    layout_->child<Button>("setting")->onTap(
        Widget::withClickSound([] { create<SettingDialog>(SettingControl::getInstance())->show(); }));

    const auto isOnBalance = [this](Vec2 world) {
        const Vec2 point = layout_->toLocal(world);
        return point.x < kBalanceEnd && point.y > 0;
    };
    // The position is tested again on release, so a finger that slid off the balance opens
    // nothing.
    const auto released = [=](const Touch& touch) {
        if (isOnBalance(touch.position)) openStore();
    };
    layout_->addTouchListener({.ended = released, .swallows = false, .covers = isOnBalance});
}

void Header::addEventToExp(Node& area) {
    const Callback showTip = Widget::withClickSound([] { User::getInstance().showTipNode(); });
    area.addTouchListener(
        {.ended = [showTip](const Touch&) { showTip(); }, .covers = [&area](Vec2 world) { return area.hits(world); }});
}

void Header::enterLobby() {
    isLobby_ = true;
    showEnterAnimation();
    refresh();
    lobby->onTap(Widget::withClickSound([] {
        // Read at the time of the tap, so the dialog gets the level and points of that moment and
        // not those of entering.
        const User& user = User::getInstance();
        create<VIPDialog>(user.vip_level, user.vip_points)->show();
    }));
}

void Header::enterTheme(bool animate) {
    isLobby_ = false;
    if (animate) {
        showEnterAnimation();
    } else {
        // The place where the slide would have ended.
        setPosition({0, kDesignSize.height - kHeight});
    }
    refresh();
    lobby->onTap(Widget::withClickSound([] {
        GiftControl::getInstance().getGiftList();
        LobbyControl::getInstance().initScene("PlayScene");
    }));
}

void Header::showEnterAnimation() {
    setPosition({0, kDesignSize.height});
    runAction(act::sequence({act::delay(0.1s), act::moveTo(0.3s, {0, kDesignSize.height - kHeight})}));
}

void Header::refresh() {
    // showVipEffect adds a new light on each call, so the old one goes first; otherwise every
    // return to the lobby would stack another on the button.
    if (vipLight_) vipLight_->removeFromParent();
    vipLabel_->setVisible(isLobby_);
    if (isLobby_) {
        lobby->setPictures("header/vip.png", "header/vip2.png", "header/vip.png");
        showVipEffect();
    } else {
        lobby->setPictures("header/lobby1.png", "header/lobby2.png", "header/lobby1.png");
    }
}

void Header::setVipLevel(int level) {
    // The label takes the level in a theme too, where refresh keeps it hidden, so it is right when
    // the lobby shows it again.
    vipLabel_->setString(std::to_string(level));
}

void Header::showVipDelta(std::int64_t points) {
    const auto label = add(FONTS::create(14, fmt::format("+ {}", points), 24), kVipDeltaStart, 1);
    label->setOutline(kBlack, 1);
    // The rise and the fade run side by side: the label climbs for one second, fades during the
    // second half and then removes itself. Each gain has its own label.
    label->runAction(act::moveBy(1s, {0, 50}));
    label->runAction(act::sequence({act::delay(0.5s), act::fadeOut(0.5s), act::removeSelf()}));
}

void Header::showTipNode(std::string_view text) {
    // A finished tip removes itself, but the handle may still hold it, hence the look at its
    // parent. A tip still on screen keeps its text and only has its time started anew.
    if (!tip_ || !tip_->parent()) {
        tip_ = add(create<Sprite>("header/tipBack.png"), {450, -50});
        tip_->setName("levelTip");
        const auto label = tip_->add(FONTS::create(12, text, 18), tip_->size().center());
        label->setAlign(Align::center);
        label->setLineHeight(30);
        label->setWrapWidth(500);
    }
    // The old countdown would remove the tip early, and a fade may have begun: a call 2.5 seconds
    // in finds it half faded, makes it solid and gives it three more seconds.
    tip_->stopAllActions();
    tip_->setOpacity(255);
    tip_->runAction(act::sequence({act::delay(2s), act::fadeOut(1s), act::removeSelf()}));
}

}  // namespace valtoria
