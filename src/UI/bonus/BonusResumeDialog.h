#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

class BonusResume;

/// Asks whether to play an interrupted pick game on, or to take its coins now.
class BonusResumeDialog : public CCSNode {
public:
    void ctor(BonusResume& control);
    void show();

private:
    void choose(bool playOn);

    Handle<BonusResume> ctl_;
};

}  // namespace valtoria
