/*
 * Loads the panel's layout and hands the caller's two callbacks to its connect and later buttons.
 */
#include "src/UI/login/FacebookLogin.h"

namespace valtoria {

void FacebookLogin::ctor(Callback onConnect, Callback onLater) {
    CCSNode::ctor("facebook/login/login.csb");
    addTouchEvent("connect", std::move(onConnect));
    addTouchEvent("later", std::move(onLater));
}

}  // namespace valtoria
