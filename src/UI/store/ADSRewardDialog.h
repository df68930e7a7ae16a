#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Shows what a watched video has earned, and credits it. Its button is the only way out.
class ADSRewardDialog : public CCSNode {
public:
    void ctor(int type, Coins reward);

    void show();
    void hide() override;
    void addReward();

    /// What the reward is for; 0 is a video.
    int type() const { return type_; }

private:
    int type_ = 0;
    Coins reward_ = 0;
    bool isRewarded_ = false;
    Handle<Button> yes_;
};

}  // namespace valtoria
