#pragma once

#include <chrono>
#include <optional>

#include "src/Common/Prelude.h"

namespace valtoria {

/// The free-bonus cycle.
class LobbyFooterControl : public Tracked {
public:
    static LobbyFooterControl& getInstance();

    /// Until the free bonus can be collected: 0 while that is not known, below 0 once it can.
    std::chrono::seconds getSpecialBonusNextTime() const;
    /// None changes nothing.
    void setSpecialBaseBonus(std::optional<Coins> amount);

    /// The free bonus's base amount.
    std::optional<Coins> specialBonus;

private:
    /// Wall time.
    std::optional<std::chrono::seconds> readyAt_;
};

}  // namespace valtoria
