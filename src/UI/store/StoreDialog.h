#pragma once

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

/// The coin store.
class StoreDialog : public OfferDialog {
public:
    void ctor() {}
};

}  // namespace valtoria
