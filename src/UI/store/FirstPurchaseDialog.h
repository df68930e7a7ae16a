#pragma once

#include <chrono>

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

/// The offer for a player who has never bought (type 1), or bought little and long ago (type 2).
class FirstPurchaseDialog : public OfferDialog {
public:
    void ctor(std::chrono::seconds duration, int type) {
        duration_ = duration;
        type_ = type;
    }

    /// How long the offer stands, from when it was built.
    std::chrono::seconds duration() const { return duration_; }
    int type() const { return type_; }

private:
    std::chrono::seconds duration_{};
    int type_ = 1;
};

}  // namespace valtoria
