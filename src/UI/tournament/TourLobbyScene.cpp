/*
 * Builds the tournament lobby on entering and hands its control a content node and the footer. The
 * content node is raised by the footer's height, which leaves the bottom strip to the tab bar. The
 * control lives as long as the scene holds it and is told when the scene exits.
 */
#include "src/UI/tournament/TourLobbyScene.h"

#include "src/Common/BackKey.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/tournament/TourLobbyControl.h"
#include "src/Model/User.h"
#include "src/UI/play/Header.h"
#include "src/UI/tournament/TourFooterView.h"

namespace valtoria {

void TourLobbyScene::onEnter() {
    Scene::onEnter();
    initLayout();
}

void TourLobbyScene::initLayout() {
    KoviNode::addSprite(layer(), "lobby/main/background.jpg");
    ctl_ = construct<TourLobbyControl>();
    ctl_->setContentView(*layer().add(create<Node>(), {0, TourFooterView::kHeight}));

    const auto header = layer().add(create<Header>());
    User::getInstance().setHeader(header);
    header->enterTheme(true);

    ctl_->setFooter(*layer().add(create<TourFooterView>()));
    kovi::addKeyboardEvent(layer(), [] { LobbyControl::getInstance().initScene("TourLobbyScene"); });
}

void TourLobbyScene::onResume() {
    // The control is empty until onEnter() has run.
    if (ctl_) ctl_->refreshing = false;
}

void TourLobbyScene::onExit() {
    Scene::onExit();
    ctl_->onExit();
}

}  // namespace valtoria
