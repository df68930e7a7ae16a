/*
 * Keeps the number of rewarded videos the player may still watch and turns the network's events
 * into rewards. A login sets the number, each reward takes one off and a purchase clears it. The
 * lobby footer is told to look again after a video closes and after a purchase.
 */
#include "src/Controllers/store/ADSControl.h"

#include <nlohmann/json.hpp>

#include "native/services/VideoPlugin.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Model/LoginReply.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/store/ADSRewardDialog.h"
#include "src/config/Economy.h"
#include "src/plugins/Applovin.h"
#include "src/plugins/Plugins.h"

namespace valtoria {
namespace {

constexpr std::string_view COLLECT_AD_REWARD = "collect_ads_reward";
constexpr int kWatchedVideo = 0;
/// The first native layer with the video plugin.
constexpr std::int64_t kVideoApiVersion = 20150618;
/// The network needs a moment to have the next video ready.
constexpr Seconds kNextVideoWait = 3s;
constexpr Seconds kRewardDelay = 0.5s;

}  // namespace

ADSControl& ADSControl::getInstance() {
    return app().instance<ADSControl>();
}

void ADSControl::initUser(const LoginReply& reply) {
    video_left_times = reply.video_left_times;
    // With no videos to offer, the network gets neither a user id nor a preload here.
    if (!canShowVideo()) return;
    Applovin::getInstance().setUserID(User::getInstance().user_id.value_or(""));
    Applovin::getInstance().preload();
}

bool ADSControl::legal() {
    const Config& config = app().config();
    // All four conditions must hold, and none depends on the player; `canShowVideo` adds the
    // number that is left.
    return plugins::isAndroid() && config.platform == "android" && config.isVideoEdition() &&
           config.apiVersion >= kVideoApiVersion;
}

bool ADSControl::canShowVideo() const {
    return legal() && video_left_times > 0;
}

bool ADSControl::isVideoReady() const {
    return canShowVideo() && Applovin::getInstance().is_ready();
}

void ADSControl::showVideo() {
    Applovin::getInstance().show();
}

void ADSControl::onVideoCallBack(int code, const std::string& /*message*/) {
    if (code == native::VideoPlugin::kHidden) {
        // A reward that arrives within these 3 s has already lowered the number when the footer
        // looks at it.
        kovi::later(kNextVideoWait, *this, [] { LobbyFooterControl::getInstance().handleVideo(); });
    } else if (code == native::VideoPlugin::kReward) {
        claimReward();
    }
}

void ADSControl::claimReward() {
    // Counted at once, without waiting for the server: with 1 left it drops to 0, and
    // `canShowVideo` turns false before the reward dialog opens.
    --video_left_times;
    kovi::qelt().send(COLLECT_AD_REWARD, {{"type", kWatchedVideo}, {"reward", ADS_VIDEO_REWARD}});
    kovi::later(kRewardDelay, *this, [] { create<ADSRewardDialog>(kWatchedVideo, ADS_VIDEO_REWARD)->show(); });
}

void ADSControl::onPurchase() {
    // Zero is enough to make `canShowVideo` false, and it holds until `initUser` overwrites it.
    video_left_times = 0;
    LobbyFooterControl::getInstance().handleVideo();
}

}  // namespace valtoria
