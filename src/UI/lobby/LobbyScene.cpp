/*
 * Puts the home screen together when the scene is entered: background, header, theme pages and
 * footer, each wired to its controller. Leaving the scene tells the lobby controller first and the
 * base class afterwards.
 */
#include "src/UI/lobby/LobbyScene.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Model/User.h"
#include "src/UI/lobby/LobbyFooter.h"
#include "src/UI/lobby/LobbyMain.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/Header.h"

namespace valtoria {

void LobbyScene::onEnter() {
    Scene::onEnter();
    initLayout();
}

void LobbyScene::initLayout() {
    LobbyControl& ctl = LobbyControl::getInstance();
    TextureCache& textures = director().textures();
    loadingBackground_ = textures.picture(LoadingView::kBackground);
    textures.loadAsync(LoadingView::kBackground, *this);
    KoviNode::addSprite(layer(), "lobby/main/background.jpg");
    User::getInstance().setHeader(layer().add(create<Header>(), {0, kDesignSize.height}, 1));
    addNode(*create<LobbyMain>(ctl.main));
    addNode(*create<LobbyFooter>(ctl.footer), 1);
    // Comes last, because the controller gets its views through the nodes created above:
    // LobbyMain, for one, registers itself in its constructor.
    ctl.loadUI(*this);
}

void LobbyScene::onExit() {
    LobbyControl::getInstance().onExit();
    Scene::onExit();
}

}  // namespace valtoria
