/*
 * Puts a new start view on its layer whenever it is entered.
 */
#include "src/UI/login/LoginScene.h"

#include "src/UI/login/LoginView.h"

namespace valtoria {

void LoginScene::onEnter() {
    Scene::onEnter();
    layer().add(create<LoginView>());
}

}  // namespace valtoria
