/*
 * Starts the flight from the balance before the payment, and only then credits the coins, without
 * waiting for them to land. With no header it still credits them and gives 0.
 */
#include "src/UI/play/CoinFlight.h"

#include "src/Model/User.h"
#include "src/UI/play/Header.h"

namespace valtoria {

Seconds payWithFlight(Coins amount, Vec2 start, Handle<Node> carrier) {
    User& user = User::getInstance();
    const Seconds flight = user.header ? user.header->flyCoins(start, user.coins, amount, std::move(carrier)) : 0s;
    user.addCoins(amount, Credit::silent);
    return flight;
}

}  // namespace valtoria
