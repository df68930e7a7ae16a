/*
 * Asks before a social logout. Only the logout button ends the session; the other three just close
 * the dialog. `show` writes the warning into the logout layer, then plays the opening frames and
 * joins the scene.
 */
#include "src/UI/login/FacebookTip.h"

#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

/// Above the settings, which are still closing.
constexpr int kDepth = 3;
constexpr Vec2 kWarningOffset{0, 10};

}  // namespace

void FacebookTip::ctor() {
    CCSNode::ctor("facebook/tip/facebookTip.csb");
}

void FacebookTip::loadControls() {
    onClick("tuo/logoutLayer/logout", [this] {
        Facebook::getInstance().logout();
        hide();
    });
    for (const char* path : {"tuo/logoutLayer/cancel", "tuo/tipLayer/ok", "tuo/close"}) {
        onClick(path, [this] { hide(); });
    }
}

void FacebookTip::show() {
    showMask(0s);
    const auto warning =
        addLabel("tuo/logoutLayer", 12, "You'll miss out on FREE gifts and\nhigh rollin' good times with your friends!",
                 kWarningOffset, 24);
    warning->setAlign(Align::center);
    warning->setLineHeight(40);
    warning->setWrapWidth(530);
    // The layout has a second layer with an ok button, which must not show together with the
    // logout question.
    setShown("tuo/tipLayer", false);
    runTimeLine({0, 15});
    addToScene(kDepth);
    swallowBackKey();
}

}  // namespace valtoria
