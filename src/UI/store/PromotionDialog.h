#pragma once

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

/// The advertisement of the running sale.
class PromotionDialog : public OfferDialog {
public:
    void ctor() {}
};

}  // namespace valtoria
