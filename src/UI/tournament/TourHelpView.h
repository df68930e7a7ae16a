#pragma once

#include "src/UI/tournament/TourTabView.h"

namespace valtoria {

/// Two pages on why and how to compete.
class TourHelpView : public TourTabView {
public:
    void ctor();
};

}  // namespace valtoria
