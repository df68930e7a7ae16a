/*
 * Wraps the platform's video plugin and hands its events to ADSControl. The listener is set once,
 * at construction. On a platform without the plugin the calls do nothing and is_ready stays false,
 * so callers need no check of their own.
 */
#include "src/plugins/Applovin.h"

#include "native/Platform.h"
#include "native/services/VideoPlugin.h"
#include "src/App.h"
#include "src/Controllers/store/ADSControl.h"

namespace valtoria {

Applovin& Applovin::getInstance() {
    return app().instance<Applovin>();
}

Applovin::Applovin() : video_(app().platform().services.video) {
    if (!video_) return;
    video_->setListener(bound(
        *this, [](int code, const std::string& message) { ADSControl::getInstance().onVideoCallBack(code, message); }));
}

void Applovin::setUserID(const std::string& id) {
    if (video_) video_->setUserID(id);
}

void Applovin::preload() {
    if (video_) video_->preloadVideo();
}

void Applovin::show() {
    if (video_) video_->show();
}

bool Applovin::is_ready() const {
    return video_ && video_->isReady();
}

}  // namespace valtoria
