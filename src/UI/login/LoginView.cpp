/*
 * Lays the waiting dots over a background picture placed at the design centre.
 */
#include "src/UI/login/LoginView.h"

#include "engine/scene/Sprite.h"
#include "src/UI/login/WaitingDots.h"

namespace valtoria {

void LoginView::ctor() {
    add(create<Sprite>("loading/bg2.jpg"), kDesignCenter);
    add(create<WaitingDots>(), {455, 80});
}

}  // namespace valtoria
