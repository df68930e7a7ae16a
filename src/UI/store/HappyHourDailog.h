#pragma once

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

/// The happy hour's offer.
class HappyHourDailog : public OfferDialog {
public:
    void ctor() {}
};

}  // namespace valtoria
