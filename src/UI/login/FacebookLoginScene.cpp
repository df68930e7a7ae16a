/*
 * Builds the choice on entry: a separate button and the panel's connect button share `connect`,
 * and the panel's other button takes the local user. Both ways meet in `logIn`, which asks for the
 * login scene before it starts the login.
 */
#include "src/UI/login/FacebookLoginScene.h"

#include "src/Controllers/login/LoginControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/login/FacebookLogin.h"
#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

constexpr Vec2 kConnectPosition{400, 200};

void logIn(const LoginExtra& choice) {
    LoginControl::getInstance().showLoginScene();
    LoginControl::getInstance().login(choice);
}

void logInAsGuest() {
    LoginExtra choice;
    choice.relogin_with_local_user = true;
    logIn(choice);
}

// Reads the id and the name when it is called, so `connect` passes it on as a callback wherever
// the network has yet to supply them.
void logInSocially() {
    const Facebook& facebook = Facebook::getInstance();
    logIn({.facebook_id = facebook.getUserID(), .facebook_name = facebook.getName()});
}

void connect() {
    Facebook& facebook = Facebook::getInstance();
    if (!facebook.isLoggedIn()) {
        facebook.login(logInSocially);
    } else if (facebook.getUserID().empty()) {
        // The network's session outlives a restart; the id does so only for an account that was linked later on.
        facebook.identify(logInSocially);
    } else {
        logInSocially();
    }
}

}  // namespace

void FacebookLoginScene::onEnter() {
    Scene::onEnter();
    initLayout();
}

void FacebookLoginScene::initLayout() {
    layer().add(Widget::newButton(connect, "facebook/collect.png", "facebook/collect2.png"), kConnectPosition);
    layer().add(create<FacebookLogin>(connect, logInAsGuest));
}

}  // namespace valtoria
