#pragma once

#include "src/UI/store/SpecialOffer.h"

namespace valtoria {

/// The happy hour's offer: one store pack with four times the coins, as often as the player likes.
class HappyHourDailog : public SpecialOffer {
public:
    void ctor();

private:
    void onBuy() override;
    void showCoins(std::string_view label, Coins coins);
};

}  // namespace valtoria
