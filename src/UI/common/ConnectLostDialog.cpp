#include "src/UI/common/ConnectLostDialog.h"

#include "engine/scene/Director.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/TimerCallFunc.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

constexpr Seconds kResumeDelay = 0.2s;
/// The buttons straddle the panel's rim, which lies this far inside its picture.
constexpr float kRimInset = 14;
/// Where the reduced edition centres the reconnect button, as a share of the panel's width.
constexpr float kReducedReconnectX = 0.64F;

/// Empty while the plain start-up scene runs.
Handle<Scene> runningScene() {
    return director().runningScene().as<Scene>();
}

}  // namespace

void ConnectLostDialog::ctor() {
    setName("connectLost");
    ImageDialog::ctor();
}

void ConnectLostDialog::initLayout() {
    panel_ = root->add(create<Sprite>("lost_back.png"));
    const Size size = panel_->size();
    // The reduced edition has its own places for the buttons: the close button at the other corner, and the
    // reconnect button under the text rather than under the middle.
    const bool reduced = app().config().isReducedEdition();
    const float closeX = reduced ? kRimInset : size.width - kRimInset;
    const float reconnectX = reduced ? size.width * kReducedReconnectX : size.width / 2;
    const Callback retry = Widget::withClickSound([this] { connecting(); });
    close =
        panel_->add(Widget::newButton(retry, "close.png", "close_press.png"), Vec2{closeX, size.height - kRimInset});
    reconnect = panel_->add(Widget::newButton(retry, "reconnect.png", "reconnect2.png"), Vec2{reconnectX, kRimInset});
    loading = root->add(Widget::newSpinner());
    showSpinner(false);
}

void ConnectLostDialog::show() {
    showSpinner(false);
    if (parent()) return;
    ImageDialog::show();
    if (const auto scene = runningScene()) scene->onPause();
}

void ConnectLostDialog::hide(bool) {
    if (const auto scene = runningScene()) kovi::later(kResumeDelay, scene.get(), &Scene::onResume);
    ImageDialog::hide(false);
}

void ConnectLostDialog::connecting() {
    showSpinner(true);
}

void ConnectLostDialog::showSpinner(bool shown) {
    panel_->setVisible(!shown);
    loading->setVisible(shown);
}

}  // namespace valtoria
