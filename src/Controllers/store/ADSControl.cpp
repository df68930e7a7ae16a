#include "src/Controllers/store/ADSControl.h"

#include "native/services/VideoPlugin.h"
#include "src/App.h"
#include "src/Model/LoginReply.h"

namespace valtoria {

ADSControl& ADSControl::getInstance() {
    return app().instance<ADSControl>();
}

void ADSControl::initUser(const LoginReply& reply) {
    video_left_times = reply.video_left_times;
}

void ADSControl::onVideoCallBack(int code, const std::string& /*message*/) {
    if (code == native::VideoPlugin::kReward) --video_left_times;
}

void ADSControl::onPurchase() {
    video_left_times = 0;
}

}  // namespace valtoria
