/*
 * Builds the practice services over one `Backstage` and hands a target pointers to the ones it
 * has. The pointers lead into the struct itself, so it must outlive each `Services` it gave out,
 * and the backstage must outlive the struct.
 */
#pragma once

#include "native/Platform.h"
#include "native/services/AnalyticsPlugin.h"
#include "native/services/practice/Backstage.h"
#include "native/services/practice/PracticeSocial.h"
#include "native/services/practice/PracticeStores.h"
#include "native/services/practice/PracticeVideo.h"

namespace native {

/// Counts sessions among the services' state, and tells nobody.
class PracticeAnalytics final : public AnalyticsPlugin {
public:
    explicit PracticeAnalytics(Preferences& state) : state_(state) {}

    // The argument is ignored. The count lives in the preferences, so it goes on from run to run.
    void startSession(const std::string&) override { state_.setInteger(kSessions, sessions() + 1); }
    std::int64_t sessions() const { return state_.getInteger(kSessions); }

private:
    static constexpr const char* kSessions = "analytics_sessions";

    Preferences& state_;
};

/// A stand-in for every outside service.
struct PracticeServices {
    PracticeServices(Backstage& backstage, std::string resourceServer)
        : billing(backstage),
          amazon(backstage),
          easygo(backstage),
          social(backstage, std::move(resourceServer)),
          video(backstage),
          analytics(backstage.state) {}

    /// Those that the target has.
    Services of(Target target) {
        if (target == Target::android) {
            return {
                .billing = &billing, .amazon = &amazon, .social = &social, .video = &video, .analytics = &analytics};
        }
        // A target that is neither of the two gets an empty `Services`.
        return target == Target::wp8 ? Services{.easygo = &easygo, .wp8Social = &wp8Social} : Services{};
    }

    PracticeBilling billing;
    PracticeAmazon amazon;
    PracticeEasygo easygo;
    PracticeSocial social;
    // Works on the `social` above, which must be declared first; both share one login.
    PracticeWP8Social wp8Social{social};
    PracticeVideo video;
    PracticeAnalytics analytics;
};

}  // namespace native
