/*
 * Plays the rating prompt from its opening through an idle loop to its closing frames, and sends a
 * willing player to the store. Two buttons and the back key dismiss it, and the callback given at
 * construction is handed to the closing step.
 */
#include "src/UI/lobby/RateUsDailog.h"

#include "native/Platform.h"
#include "native/device/Device.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Common/Config.h"

namespace valtoria {
namespace {

constexpr int kDialogZ = 100;
constexpr FrameRange kOpening{0, 20}, kIdle{20, 40}, kClosing{40, 55};

std::string storePage(const Config& config) {
    const char* page =
        config.platform == "amazon" ? "amzn://apps/android?p=" : "https://play.google.com/store/apps/details?id=";
    // The package name is simply appended, so each address must end where the id belongs.
    return page + config.package;
}

}  // namespace

void RateUsDailog::ctor(Callback callback) {
    callback_ = std::move(callback);
    setName("rateUs");
    CCSNode::ctor("rateus/rateus.csb");
    initEvents();
}

void RateUsDailog::initEvents() {
    onClick("tuo/cha", [this] { hide(); });
    onClick("tuo/later", [this] { hide(); });
    // The counter is reset before the store opens. This button does not hide the dialog.
    addTouchEvent("tuo/yes", [] {
        app().preferences().setInteger(kCounterKey, 0);
        app().platform().device.openURL(storePage(app().config()));
    });
}

void RateUsDailog::show() {
    showMask(kOpening.duration());
    runTimeLineThenLoop(kOpening, kIdle);
    addToScene(kDialogZ);
    hideOnBackKey();
}

void RateUsDailog::hide() {
    // The particles are removed once, when close accepts the request.
    if (close({.frames = kClosing, .fadeOut = 0.2s, .then = callback_})) node->removeChild("Particle_1");
}

}  // namespace valtoria
