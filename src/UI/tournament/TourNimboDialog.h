#pragma once

#include <string>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

struct TourNimboData {
    std::string txt;
    Coins coins = 0;
    /// Runs once, whichever button closes the dialog.
    Callback event;
};

/// Tells the player how a tournament ended.
class TourNimboDialog : public CCSNode {
public:
    void ctor() {}
    void show(TourNimboData data);
};

}  // namespace valtoria
