#include "src/UI/lobby/LobbyScene.h"

#include "src/Model/User.h"
#include "src/UI/play/Header.h"

namespace valtoria {

void LobbyScene::onEnter() {
    Scene::onEnter();
    const auto header = layer().add(create<Header>(), {0, kDesignSize.height}, 1);
    User::getInstance().setHeader(header);
    header->enterLobby();
}

}  // namespace valtoria
