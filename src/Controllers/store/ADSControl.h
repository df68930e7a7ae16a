#pragma once

#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

struct LoginReply;

/// Decides whether rewarded videos are offered, and claims their rewards.
class ADSControl : public Tracked {
public:
    static ADSControl& getInstance();

    void initUser(const LoginReply& reply);

    /// Whether this edition may show videos at all.
    static bool legal();
    bool canShowVideo() const;
    bool isVideoReady() const;
    /// Ask `isVideoReady` first.
    void showVideo();

    /// An event of the video network; the codes are those of `native::VideoPlugin`.
    void onVideoCallBack(int code, const std::string& message);
    /// A paying player sees no videos until the next login.
    void onPurchase();

    int video_left_times = 0;

private:
    void claimReward();
};

}  // namespace valtoria
