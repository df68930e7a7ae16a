/*
 * Moves one video through empty, loading, ready and playing, then loads again.
 */
#include "native/services/practice/PracticeVideo.h"

#include "native/services/practice/Backstage.h"

namespace native {

void PracticeVideo::preloadVideo() {
    if (state_ != State::empty) return;
    state_ = State::loading;
    backstage_.mailbox.post([this] { state_ = State::ready; });
}

void PracticeVideo::show() {
    if (!isReady()) return backstage_.reply(listener_, kFailed, "no video is ready");
    state_ = State::playing;
    backstage_.reply(listener_, kShown, "");
    backstage_.sheets.playVideo(kLength, [this](bool watched) {
        if (watched) backstage_.reply(listener_, kReward, userId_);
        backstage_.reply(listener_, kHidden, "");
        // `preloadVideo` does nothing unless the state is empty, so this reset has to come first.
        state_ = State::empty;
        preloadVideo();
    });
}

}  // namespace native
