/*
 * Tells which platform and edition the game runs on, and picks the store wrapper to match.
 */
#include "src/plugins/Plugins.h"

#include "src/App.h"
#include "src/Common/Config.h"
#include "src/plugins/Adeasygo.h"
#include "src/plugins/AmazonIAP.h"
#include "src/plugins/Facebook.h"
#include "src/plugins/Flurry.h"
#include "src/plugins/GooglePlay.h"

namespace valtoria::plugins {

constexpr std::string_view AMAZON = "amazon";

void init() {
    // Called for the effect of construction: the first call creates the wrapper, which sets up its
    // service.
    Facebook::getInstance();
    Flurry::getInstance();
}

bool isAndroid() {
    return app().target() == native::Target::android;
}

bool isWP8() {
    return app().target() == native::Target::wp8;
}

bool isAmazon() {
    return app().config().platform == AMAZON;
}

StoreWrapper* store() {
    if (isWP8()) return &Adeasygo::getInstance();
    // The edition is looked at only on Android, so the Amazon setting has no effect on other
    // targets.
    if (!isAndroid()) return nullptr;
    if (isAmazon()) return &AmazonIAP::getInstance();
    return &GooglePlay::getInstance();
}

}  // namespace valtoria::plugins
