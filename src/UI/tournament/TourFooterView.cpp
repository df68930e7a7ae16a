/*
 * Shows the lobby's three tab buttons and passes a tap on one to the lobby control. The bar starts
 * its own height below its place and slides up into it. A tap does not change the buttons here;
 * enterTab() does that, disabling the current tab's button and enabling the others.
 */
#include "src/UI/tournament/TourFooterView.h"

#include "src/Common/Music.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/tournament/TourLobbyControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/tournament/TourArt.h"

namespace valtoria {

void TourFooterView::ctor() {
    KoviNode::addSprite(*this, tourArt("footer.png"));
    addTab(TourTab::TOUR, "tour", 164);
    addTab(TourTab::HISTORY, "history", 400);
    addTab(TourTab::HELP, "help", 636);
    setPosition({0, -kHeight});
    runAction(act::sequence({act::delay(0.1s), act::moveTo(0.3s, {})}));
}

void TourFooterView::addTab(TourTab tab, const std::string& name, float x) {
    const auto open = [this, tab] {
        // Until setControl() has run, taps do nothing.
        if (!ctl_) return;
        kovi::playMusic("game2");
        ctl_->enterTab(tab);
    };
    const auto button = Widget::newButton(open, tourArt(name + "_enable.png"), {}, tourArt(name + "_disable.png"));
    button->setName(name);
    buttons_[tab] = add(button, {x, 33});
}

void TourFooterView::setControl(TourLobbyControl& control) {
    ctl_ = &control;
}

void TourFooterView::enterTab(TourTab tab) {
    for (const auto& [its, button] : buttons_) button->setEnabled(its != tab);
}

}  // namespace valtoria
