/*
 * Pays a fixed number of coins for each reported video, up to a daily count that is kept per
 * account. A login sets the count and collecting uses it up, so a login has to come first.
 */
#include "server/Feature.h"

namespace server {
namespace {

constexpr int kVideosPerDay = 5;
constexpr int kWatchedVideo = 0;

struct VideoAllowance {
    static constexpr std::string_view kKey = "videos";
    // The day for which the allowance was given, cut down to its midnight. The default differs
    // from today, so a new account gets its allowance at the first login.
    Time day{};
    int left = 0;
};
SERVER_STORED(VideoAllowance, day, left)

/// Pays for watched videos while the day's allowance lasts.
class Videos final : public Feature {
public:
    explicit Videos(Server& server) : Feature{server} { handle("collect_ads_reward", &Videos::collect); }

    /// The allowance is renewed only here, where the client hears of it.
    void onLogin(Session& session, Json& reply) override {
        auto& allowance = store().edit<VideoAllowance>(session.account);
        const Time today = std::chrono::floor<std::chrono::days>(now());
        // A second login on the same day keeps what is left. A session that runs past midnight
        // gets nothing new until the next login.
        if (allowance.day != today) allowance = {.day = today, .left = kVideosPerDay};
        reply["video_left_times"] = allowance.left;
    }

private:
    void collect(Session& session, const Json& data) {
        if (requireInteger(data, "type") != kWatchedVideo) throw Refused{"there is no such reward"};
        auto& allowance = store().edit<VideoAllowance>(session.account);
        // Checked before the decrement, so the count never drops below zero.
        if (allowance.left <= 0) throw Refused{"the allowance is used up"};
        --allowance.left;
        account(session).coins += valtoria::ADS_VIDEO_REWARD;
    }
};

}  // namespace

std::unique_ptr<Feature> makeVideos(Server& server) {
    return std::make_unique<Videos>(server);
}

}  // namespace server
