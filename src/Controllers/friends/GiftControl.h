#pragma once

#include <cstdint>
#include <optional>

#include "src/Common/Prelude.h"

namespace valtoria {

/// Gifts between friends.
class GiftControl : public Tracked {
public:
    static GiftControl& getInstance();

    /// Asks for the gifts of a player who is logged in to the social network.
    void getGiftList(std::optional<bool> force = {});
    /// What the next request for the gifts says unless it is told otherwise.
    void setForceRefresh(bool force) { forceRefresh_ = force; }
    /// The free-spin gift whose collection opened the theme chooser.
    std::optional<std::int64_t> getCurrentFreeSpinGiftId() const { return currentFreeSpinGiftId_; }

private:
    bool forceRefresh_ = true;
    std::optional<std::int64_t> currentFreeSpinGiftId_;
};

}  // namespace valtoria
