/*
 * Puts up a login prompt from a layout file and completes it with a reward built at run time. Both
 * buttons close it, and collect also starts the social login. `show` and `hide` each play their
 * own stretch of the timeline, and `hide` leaves the last step to the base class.
 */
#include "src/UI/login/FacebookDialog.h"

#include "engine/scene/Sprite.h"
#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

/// Above the dialog whose social feature the player has just tried.
constexpr int kDepth = 10;
constexpr Vec2 kRewardPosition{280, 250};
constexpr float kWordOverlap = 24;

}  // namespace

void FacebookDialog::ctor() {
    CCSNode::ctor("facebook/facebookDialog.csb");
}

void FacebookDialog::loadControls() {
    addReward();
    onClick("tuo/close", [this] { hide(); });
    onClick("tuo/collect", [this] {
        // A second tap during the closing frames would otherwise start another login.
        if (isHiding()) return;
        hide();
        Facebook::getInstance().login();
    });
}

void FacebookDialog::addReward() {
    const auto group = node->child("tuo")->add(create<Node>(), kRewardPosition);
    const auto amount = group->add(FONTS::create(5, "50,000"));
    amount->setScale(0.58F);
    // A label 200 wide gives 100 - 24 = 76: the left picture ends at -76 and the right one begins
    // at 76.
    const float wordOffset = amount->bounds().size.width / 2 - kWordOverlap;
    group->add(create<Sprite>("facebook/get.png"), {-wordOffset, 0})->setAnchor(anchor::right);
    group->add(create<Sprite>("facebook/coins.png"), {wordOffset, 0})->setAnchor(anchor::left);
}

void FacebookDialog::show() {
    showMask(0s);
    runTimeLine({0, 20});
    addToScene(kDepth);
    hideOnBackKey();
}

void FacebookDialog::hide() {
    if (!beginHiding()) return;
    runTimeLine({25, 35});
    after(0.2s, [this] { CCSNode::hide(); });
}

}  // namespace valtoria
