#pragma once

#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

struct LoginReply;

/// Rewarded videos.
class ADSControl : public Tracked {
public:
    static ADSControl& getInstance();

    void initUser(const LoginReply& reply);
    /// An event of the video network; the codes are those of `native::VideoPlugin`.
    void onVideoCallBack(int code, const std::string& message);
    /// A paying player sees no videos until the next login.
    void onPurchase();

    int video_left_times = 0;
};

}  // namespace valtoria
