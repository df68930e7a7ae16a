#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace native {
class VideoPlugin;
}

namespace valtoria {

/// The rewarded-video network. Its events go to `ADSControl::onVideoCallBack`.
class Applovin : public engine::Tracked {
public:
    static Applovin& getInstance();
    Applovin();

    void setUserID(const std::string& id);
    void preload();
    void show();
    bool is_ready() const;

private:
    native::VideoPlugin* video_;
};

}  // namespace valtoria
