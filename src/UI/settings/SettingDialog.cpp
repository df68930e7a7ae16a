/*
 * Runs the settings window: two switches, links that ask friends for coins, the rating dialog and
 * the Facebook login. The state of the switches is kept here by key, and each change made by the
 * player is handed to the controller. The controller in turn holds this dialog as its UI. A tap on
 * a switch's bar flips it at once, while a drag of its knob flips it with a slide.
 */
#include "src/UI/settings/SettingDialog.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "native/Platform.h"
#include "native/device/Device.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/PercentEncoding.h"
#include "src/Controllers/settings/SettingControl.h"
#include "src/UI/common/Slider.h"
#include "src/UI/lobby/RateUsDailog.h"

namespace valtoria {
namespace {

// Each key names the knob in the layout, its bar with "_bar" added, and the controller's setting.
constexpr std::array kSwitchKeys{"notification", "sound"};

// The knob rests at x 504 when off and at 604 when on.
constexpr float kKnobOffX = 504;
constexpr float kKnobTravel = 100;
constexpr Seconds kHalfSlide = 0.15s;

constexpr Vec2 kIdPosition{248, 80};
constexpr Vec2 kNamePosition{430, 80};
constexpr float kNameWidth = 220;
constexpr double kNameScrollSpeed = 5;

std::string picture(std::string_view name) {
    return fmt::format("options/{}.png", name);
}

// The text holds spaces, a line break and a link, so it must be percent-encoded before it goes
// into an address.
std::string helpText() {
    const Config& config = app().config();
    const std::string_view plea =
        config.isVideoEdition()
            ? "Help! I don't have enough coins to play the Valtoria™ Big Win Spins!Could you help me, please?"
            : "Help! I don't have enough coins to play the SLOTS - MORVENA! Could you help me, please?";
    return fmt::format("{}\n{}", plea, config.setting("storeShortLink"));
}

void askForHelp(const std::string& addressStart) {
    app().platform().device.openURL(addressStart + percentEncoded(helpText()));
}

}  // namespace

void SettingDialog::ctor(SettingControl& control) {
    CCSNode::ctor("options/SettingDialog.csb");
    // Must be set before the controller gets this dialog, because the public setters all reach the
    // layout through it.
    panel_ = node->child("node");
    ctl_ = &control;
    control.setUI(*this);
    control.loadData(kSwitchKeys);
    wireButtons();
    for (const char* key : kSwitchKeys) wireSwitch(key);
}

void SettingDialog::show() {
    showMask(0.25s);
    runTimeLine({0, 25});
    addToScene(2);
    hideOnBackKey();
}

void SettingDialog::hide() {
    close({.frames = {30, 40}});
}

void SettingDialog::wireButtons() {
    onClick("node/close", [this] { hide(); });
    onClick("node/text", [] { askForHelp("sms:?body="); });
    onClick("node/mail", [] { askForHelp("mailto:?subject="); });
    onClick("node/rate", [] { create<RateUsDailog>()->show(); });
    onClick("node/connect", [this] {
        if (!isHiding()) ctl_->logInOutFacebook();
    });
}

void SettingDialog::wireSwitch(const std::string& key) {
    onClick("node/" + key + "_bar", [this, key] { toggle(key, false); });

    // The listener is added to the knob itself, so the reference it captures is to its own node.
    Node& knob = *panel_->child<Sprite>(key);
    TouchListener drag;
    // A knob in motion takes no new touch; its bar is disabled for the same time.
    drag.covers = [this, key, &knob](Vec2 point) { return !switches_[key].sliding && knob.hits(point); };
    drag.moved = [this, key](const Touch& touch) { dragKnob(key, touch.position.x - touch.start.x); };
    knob.addTouchListener(std::move(drag));
}

// `dx` is measured from the start of the touch, not from the last move. From on, a dx of -12
// switches off; a further move to -30 does nothing, since leaving off needs a dx above 0. One
// steady drag therefore flips the switch once.
void SettingDialog::dragKnob(const std::string& key, float dx) {
    const Switch& state = switches_[key];
    const bool towardsOtherSide = state.on ? dx < 0 : dx > 0;
    if (towardsOtherSide && !state.sliding) toggle(key, true);
}

void SettingDialog::toggle(const std::string& key, bool animate) {
    bool& on = switches_[key].on;
    // Flipped before the knob moves, since the slide takes its direction and its picture from the
    // new state.
    on = !on;
    animate ? slideKnob(key) : setSwitchButton(key, on);
    ctl_->setData(key, on);
}

// Moves the knob in two halves of 50 units and 0.15 s each, and changes the picture in the middle.
// The move is relative, so it must start from a resting place; the sliding flag keeps a second one
// from starting on the way.
void SettingDialog::slideKnob(const std::string& key) {
    const auto setSliding = [this, key](bool sliding) {
        switches_[key].sliding = sliding;
        panel_->child<Button>(key + "_bar")->setTouchEnabled(!sliding);
    };
    const Action halfway = act::moveBy(kHalfSlide, {(switches_[key].on ? kKnobTravel : -kKnobTravel) / 2, 0});
    setSliding(true);
    panel_->child<Sprite>(key)->runAction(act::sequence({
        halfway,
        act::call([this, key] { loadButtonTextures(key); }),
        halfway,
        act::call([setSliding] { setSliding(false); }),
    }));
}

// Sets the state without telling the controller, and places the knob absolutely: 604 for on, 504
// for off.
void SettingDialog::setSwitchButton(const std::string& key, bool on) {
    switches_[key].on = on;
    panel_->child<Sprite>(key)->setPositionX(kKnobOffX + (on ? kKnobTravel : 0));
    loadButtonTextures(key);
}

void SettingDialog::loadButtonTextures(const std::string& key) {
    panel_->child<Sprite>(key)->setPicture(picture(switches_[key].on ? "on" : "off"));
}

void SettingDialog::setFacebookStatus(bool loggedIn) {
    const std::string look = loggedIn ? "logout" : "connect";
    panel_->child<Button>("connect")->setPictures(picture(look), picture(look + "2"), picture(look));
}

void SettingDialog::setId(std::string_view id) {
    const auto label = panel_->add(FONTS::create(15, id, 30), kIdPosition);
    label->setName("id");
    label->setAnchor(anchor::left);
}

void SettingDialog::showFacebookName(std::string_view name) {
    Handle<Node> shown = FONTS::create(12, name, 26);
    // The name's width is known only once its label exists. One wider than 220 is wrapped in a
    // slider, which then takes the label's place under the same name and anchor.
    if (shown->size().width > kNameWidth) shown = create<Slider>(shown, kNameWidth, kNameScrollSpeed);
    shown->setName("name");
    shown->setAnchor(anchor::left);
    panel_->add(shown, kNamePosition);
}

}  // namespace valtoria
