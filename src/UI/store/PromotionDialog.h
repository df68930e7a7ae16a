#pragma once

#include "src/UI/store/SpecialOffer.h"

namespace valtoria {

/// The advertisement of the running sale, which leads to the store.
class PromotionDialog : public SpecialOffer {
public:
    void ctor();

    /// Turning the sale down leads to the next offer, if one is due.
    void hide() override;

private:
    void onBuy() override;
    bool freezesToClose() const override { return true; }
};

}  // namespace valtoria
