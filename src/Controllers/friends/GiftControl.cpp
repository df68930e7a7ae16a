#include "src/Controllers/friends/GiftControl.h"

#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Commands.h"
#include "src/Network/Socket.h"
#include "src/plugins/Facebook.h"

namespace valtoria {

GiftControl& GiftControl::getInstance() {
    return app().instance<GiftControl>();
}

void GiftControl::getGiftList(std::optional<bool> force) {
    if (!Facebook::getInstance().isLoggedIn()) return;
    const bool pending = std::exchange(forceRefresh_, false);
    kovi::qelt().send(GET_GIFT_LIST, {{"is_force_refresh", force.value_or(pending) ? 1 : 0}});
}

}  // namespace valtoria
