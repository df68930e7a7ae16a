#include "src/Controllers/lobby/LobbyFooterControl.h"

#include "src/App.h"

namespace valtoria {

LobbyFooterControl& LobbyFooterControl::getInstance() {
    return app().instance<LobbyFooterControl>();
}

std::chrono::seconds LobbyFooterControl::getSpecialBonusNextTime() const {
    return readyAt_ ? *readyAt_ - director().wallTime() : 0s;
}

void LobbyFooterControl::setSpecialBaseBonus(std::optional<Coins> amount) {
    if (amount) specialBonus = amount;
}

}  // namespace valtoria
