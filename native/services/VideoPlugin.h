#pragma once

#include <string>

#include "native/services/ServiceCallback.h"

namespace native {

/// The rewarded-video module, "PluginApplovin".
class VideoPlugin {
public:
    static constexpr int kShown = 1;
    static constexpr int kHidden = 2;
    /// The video was watched to its end; `kHidden` follows.
    static constexpr int kReward = 3;
    static constexpr int kFailed = 4;

    virtual ~VideoPlugin() = default;

    virtual void setListener(ServiceCallback listener) = 0;
    virtual void setUserID(const std::string& id) = 0;
    /// Fetches a video. Once asked, the module fetches the next one by itself after each showing.
    virtual void preloadVideo() = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

}  // namespace native
